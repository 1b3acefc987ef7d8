#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Where the known emulators and compatibility tools are installed on this machine. Looks only at
// the file system (and on Windows at the registry); starts nothing. Slow on a machine with a long
// PATH or many AppImages, so it runs off the GUI thread (see EmulatorSetup).
namespace EmulatorFinder {

// One emulator or tool found: start `program` with `arguments` before the game's own (for a
// Flatpak, "flatpak" with "run" and the application id).
struct Installed {
    QString id;           // the catalogue's id
    QString program;      // absolute path
    QStringList arguments;
    QString how;          // "PATH", "Flatpak", "AppImage", "Snap", "Windows"
    QStringList cores;    // RetroArch only: the absolute paths of the core files it can load

    bool operator==(const Installed &) const = default;
};

// The places looked at. forThisMachine() fills them from the environment; tests and benchmarks
// give their own.
struct Places {
    QStringList programFolders;   // PATH and the distribution's games folders
    QStringList flatpakAppFolders;  // ".../flatpak/app", each holding one folder per application id
    QStringList appImageFolders;
    QStringList snapFolders;      // where Snap puts its commands
    QString home;                 // for the per-user core folders
    QStringList coreFolders;      // the distribution's libretro folders

    static Places forThisMachine();
};

QList<Installed> find(const Places &places);

// The core folders of a RetroArch install, given how it was found and where its program is.
QStringList coreFoldersOf(const Installed &retroarch, const Places &places);

}
