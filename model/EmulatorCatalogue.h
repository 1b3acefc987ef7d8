#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// The emulators the program knows, and the compatibility tools that run Windows programs on
// Linux, as one table read row by row: where each is found on Linux and on Windows, and the
// arguments it is started with. An argument template is a list of arguments, each of which may
// hold placeholders (see ArgumentTemplate); it is never a command line.
namespace EmulatorCatalogue {

enum class Kind { emulator, compatibilityTool };

// Whether an emulator opens an .m3u playlist of discs itself (and changes discs from it): not at
// all, or only one whose entries are file names beside it (Mednafen refuses an entry holding a
// path unless told to skip that check), or any. One that cannot open a game's playlist is started
// with its first disc.
enum class Playlists { none, namesBeside, any };

// The arguments an emulator takes for some systems, where they differ from its usual ones.
struct SystemArguments {
    QStringList systems;  // system ids
    QStringList arguments;
};

struct Emulator {
    QString id;           // stable ASCII key, never shown: "retroarch", "dolphin"
    QString displayName;  // "RetroArch"
    Kind kind = Kind::emulator;
    // Linux: program names looked up on PATH (and the distribution's games folder), Flatpak
    // application ids (started with `flatpak run`), the start of an AppImage's file name (matched
    // without regard to case, "Dolphin" finds "Dolphin_Emulator-x86_64.AppImage"), Snap names.
    QStringList programs;
    QStringList flatpakIds;
    QStringList appImageNames;
    QStringList snapNames;
    // Windows: the program's file names, the folders it is usually installed in (with
    // %ProgramFiles%, %LOCALAPPDATA%, %APPDATA% and %USERPROFILE% standing for those places), and
    // registry keys whose "InstallLocation" or "InstallPath" value names its folder.
    QStringList windowsPrograms;
    QStringList windowsFolders;
    QStringList registryKeys;
    // The arguments it is started with, unless a system has its own below.
    QStringList arguments;
    QList<SystemArguments> systemArguments;
    Playlists playlists = Playlists::none;
};

const QList<Emulator> &all();
// The emulator or compatibility tool with that id, or nullptr.
const Emulator *byId(QStringView id);
// The catalogue's entry that has a program of that file name ("retroarch", "mGBA.exe"), or
// nullptr: a program picked by hand is started as the catalogue says when it is known.
const Emulator *byProgramFileName(QStringView fileName);
// The compatibility tools, most preferred first.
QList<const Emulator *> compatibilityTools();

// The arguments for a game of that system.
QStringList argumentsFor(const Emulator &emulator, QStringView systemId);

// RetroArch's cores for a system, most preferred first, by core name: "nestopia" stands for
// nestopia_libretro.so on Linux and nestopia_libretro.dll on Windows. Empty for a system that
// RetroArch does not run.
QStringList preferredCores(QStringView systemId);
// Every system id that has preferred cores.
QStringList systemsWithCores();
// The core name of a core file ("nestopia" for ".../nestopia_libretro.so"), or empty when the
// file name is not a core's.
QString coreNameOfFile(QStringView fileName);

}
