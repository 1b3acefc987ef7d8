/*
 * Holds two fixed tables, one of emulators and compatibility tools and one of RetroArch cores by
 * system, and answers lookups in them. Both tables are built on first use and stay unchanged until
 * the program ends, so the lookups hand out pointers into the emulator table instead of copies. A
 * caller usually finds a row by its id or by a program's file name, then asks for that row's
 * argument template for a system. Nothing here looks at the disk, the registry or PATH: folders,
 * keys and placeholders leave as plain text for the caller to resolve. Lookups scan from the top
 * and stop at the first match, so the order of the rows is part of the behaviour.
 */
#include "model/EmulatorCatalogue.h"

#include <algorithm>

namespace EmulatorCatalogue {
namespace {

// The fixed part already ends in a backslash, so the name follows directly: "PCSX2" gives a key
// ending in \Uninstall\PCSX2. The name is read as Latin-1, so it has to stay within that character
// set. This is the branch for programs installed for the whole machine.
QString uninstallKey(const char *name)
{
    return QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\")
        + QLatin1StringView(name);
}

// The same place under the current user's branch, where an installer run for one user registers
// the program. Rows that can be installed either way list both keys, as RetroArch and Dolphin do.
QString userUninstallKey(const char *name)
{
    return QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\")
        + QLatin1StringView(name);
}

// The placeholder exactly as the templates spell it, shared so that the rows cannot differ in
// spelling. It is set up with this file's other globals and makeTable() copies it, so all() must
// not be called from the initializer of a global in another file, where it could still be empty.
const QString rom = QStringLiteral("{rom}");

// Builds the rows one at a time. Designated initializers must follow the order in which the fields
// of Emulator are declared, and a field left out keeps its default: an empty list, Kind::emulator
// or Playlists::none. A new row needs an id no other row has, because byId() would never reach the
// second one.
QList<Emulator> makeTable()
{
    using L = QStringList;
    QList<Emulator> table;
    // Takes the row by value and moves it into the table, so its strings and lists are not copied
    // again.
    auto add = [&](Emulator e) { table.append(std::move(e)); };

    // RetroArch runs a game through a core, so this is the one template with a {core} placeholder,
    // which has to be filled along with {rom}. The names for it come from preferredCores(). "-L"
    // and the core are separate elements, because each element becomes one argument.
    add({.id = QStringLiteral("retroarch"), .displayName = QStringLiteral("RetroArch"),
         .programs = L{QStringLiteral("retroarch")},
         .flatpakIds = L{QStringLiteral("org.libretro.RetroArch")},
         .appImageNames = L{QStringLiteral("RetroArch")},
         .snapNames = L{QStringLiteral("retroarch")},
         .windowsPrograms = L{QStringLiteral("retroarch.exe")},
         .windowsFolders = L{QStringLiteral("%APPDATA%/RetroArch"), QStringLiteral("C:/RetroArch-Win64"),
                             QStringLiteral("C:/RetroArch"), QStringLiteral("%ProgramFiles%/RetroArch")},
         .registryKeys = L{uninstallKey("RetroArch"), userUninstallKey("RetroArch")},
         .arguments = L{QStringLiteral("-L"), QStringLiteral("{core}"), rom},
         .playlists = Playlists::any});
    // "-e" takes the element after it as the game, so {rom} must stay directly behind it. "-b"
    // goes with it and makes Dolphin close when the game does, instead of leaving its main window
    // open.
    add({.id = QStringLiteral("dolphin"), .displayName = QStringLiteral("Dolphin"),
         .programs = L{QStringLiteral("dolphin-emu")},
         .flatpakIds = L{QStringLiteral("org.DolphinEmu.dolphin-emu")},
         .appImageNames = L{QStringLiteral("Dolphin")},
         .snapNames = L{QStringLiteral("dolphin-emulator")},
         .windowsPrograms = L{QStringLiteral("Dolphin.exe")},
         .windowsFolders = L{QStringLiteral("%ProgramFiles%/Dolphin"), QStringLiteral("%ProgramFiles%/Dolphin-x64")},
         .registryKeys = L{uninstallKey("Dolphin"), userUninstallKey("Dolphin")},
         .arguments = L{QStringLiteral("-b"), QStringLiteral("-e"), rom},
         .playlists = Playlists::any});
    // The "--" ends the options, so a game file whose name begins with a dash is still read as a
    // file. It has to stay between the last option and {rom}.
    add({.id = QStringLiteral("pcsx2"), .displayName = QStringLiteral("PCSX2"),
         .programs = L{QStringLiteral("pcsx2-qt"), QStringLiteral("pcsx2")},
         .flatpakIds = L{QStringLiteral("net.pcsx2.PCSX2")},
         .appImageNames = L{QStringLiteral("pcsx2")},
         .windowsPrograms = L{QStringLiteral("pcsx2-qt.exe"), QStringLiteral("pcsx2.exe")},
         .windowsFolders = L{QStringLiteral("%ProgramFiles%/PCSX2")},
         .registryKeys = L{uninstallKey("PCSX2")},
         .arguments = L{QStringLiteral("-batch"), QStringLiteral("--"), rom}});
    // Takes the same arguments as PCSX2 but opens playlists itself, so the two rows differ in
    // .playlists. No registry keys are given, which leaves the folders and program names to find
    // it on Windows.
    add({.id = QStringLiteral("duckstation"), .displayName = QStringLiteral("DuckStation"),
         .programs = L{QStringLiteral("duckstation-qt"), QStringLiteral("duckstation")},
         .flatpakIds = L{QStringLiteral("org.duckstation.DuckStation")},
         .appImageNames = L{QStringLiteral("DuckStation")},
         .windowsPrograms = L{QStringLiteral("duckstation-qt-x64-ReleaseLTCG.exe"), QStringLiteral("duckstation.exe")},
         .windowsFolders = L{QStringLiteral("%LOCALAPPDATA%/Programs/DuckStation"), QStringLiteral("%ProgramFiles%/DuckStation")},
         .arguments = L{QStringLiteral("-batch"), QStringLiteral("--"), rom},
         .playlists = Playlists::any});
    // The SDL and Qt builds have program names of their own, and all of them lead to this one row.
    // Case matters when a name is looked up on a Linux file system, so the names are kept exactly
    // as they are spelled there.
    add({.id = QStringLiteral("ppsspp"), .displayName = QStringLiteral("PPSSPP"),
         .programs = L{QStringLiteral("PPSSPPSDL"), QStringLiteral("ppsspp"), QStringLiteral("PPSSPPQt")},
         .flatpakIds = L{QStringLiteral("org.ppsspp.PPSSPP")},
         .appImageNames = L{QStringLiteral("PPSSPP")},
         .snapNames = L{QStringLiteral("ppsspp-emu")},
         .windowsPrograms = L{QStringLiteral("PPSSPPWindows64.exe"), QStringLiteral("PPSSPPWindows.exe")},
         .windowsFolders = L{QStringLiteral("%ProgramFiles%/PPSSPP")},
         .registryKeys = L{uninstallKey("PPSSPP")},
         .arguments = L{rom}});
    add({.id = QStringLiteral("rpcs3"), .displayName = QStringLiteral("RPCS3"),
         .programs = L{QStringLiteral("rpcs3")},
         .flatpakIds = L{QStringLiteral("net.rpcs3.RPCS3")},
         .appImageNames = L{QStringLiteral("rpcs3")},
         .windowsPrograms = L{QStringLiteral("rpcs3.exe")},
         .windowsFolders = L{QStringLiteral("C:/RPCS3"), QStringLiteral("%ProgramFiles%/RPCS3")},
         .arguments = L{QStringLiteral("--no-gui"), rom}});
    // Both spellings are listed for file systems that tell case apart. For byProgramFileName()
    // either one would do, since it ignores case. "-g" takes the game as its value, so {rom}
    // follows it.
    add({.id = QStringLiteral("cemu"), .displayName = QStringLiteral("Cemu"),
         .programs = L{QStringLiteral("cemu"), QStringLiteral("Cemu")},
         .flatpakIds = L{QStringLiteral("info.cemu.Cemu")},
         .appImageNames = L{QStringLiteral("Cemu")},
         .windowsPrograms = L{QStringLiteral("Cemu.exe")},
         .windowsFolders = L{QStringLiteral("%ProgramFiles%/Cemu"), QStringLiteral("C:/Cemu")},
         .arguments = L{QStringLiteral("-g"), rom}});
    // Two Flatpak application ids belong to this one emulator, so an installation under either is
    // known by the same id, "ryujinx".
    add({.id = QStringLiteral("ryujinx"), .displayName = QStringLiteral("Ryujinx"),
         .programs = L{QStringLiteral("Ryujinx"), QStringLiteral("ryujinx")},
         .flatpakIds = L{QStringLiteral("io.github.ryubing.Ryujinx"), QStringLiteral("org.ryujinx.Ryujinx")},
         .appImageNames = L{QStringLiteral("Ryujinx")},
         .windowsPrograms = L{QStringLiteral("Ryujinx.exe")},
         .windowsFolders = L{QStringLiteral("%APPDATA%/Ryujinx"), QStringLiteral("%ProgramFiles%/Ryujinx")},
         .arguments = L{rom}});
    // Lime3DS shares this row, so byProgramFileName("lime3ds-gui.exe") returns the entry with id
    // "azahar" and the display name "Azahar". Splitting the row would change the id found for
    // those programs.
    add({.id = QStringLiteral("azahar"), .displayName = QStringLiteral("Azahar"),
         .programs = L{QStringLiteral("azahar"), QStringLiteral("lime3ds"), QStringLiteral("lime3ds-gui")},
         .flatpakIds = L{QStringLiteral("org.azahar_emu.Azahar"), QStringLiteral("io.github.lime3ds.Lime3DS")},
         .appImageNames = L{QStringLiteral("azahar"), QStringLiteral("lime3ds")},
         .windowsPrograms = L{QStringLiteral("azahar.exe"), QStringLiteral("lime3ds.exe"), QStringLiteral("lime3ds-gui.exe")},
         .windowsFolders = L{QStringLiteral("%ProgramFiles%/Azahar"), QStringLiteral("%LOCALAPPDATA%/Azahar"),
                             QStringLiteral("%ProgramFiles%/Lime3DS")},
         .registryKeys = L{uninstallKey("Azahar")},
         .arguments = L{rom}});
    add({.id = QStringLiteral("melonds"), .displayName = QStringLiteral("melonDS"),
         .programs = L{QStringLiteral("melonDS")},
         .flatpakIds = L{QStringLiteral("net.kuribo64.melonDS")},
         .appImageNames = L{QStringLiteral("melonDS")},
         .snapNames = L{QStringLiteral("melonds")},
         .windowsPrograms = L{QStringLiteral("melonDS.exe")},
         .windowsFolders = L{QStringLiteral("%ProgramFiles%/melonDS"), QStringLiteral("C:/melonDS")},
         .arguments = L{rom}});
    // One of the Windows names carries a version number. Names are compared whole, so that entry
    // matches this one file name and no other version's.
    add({.id = QStringLiteral("desmume"), .displayName = QStringLiteral("DeSmuME"),
         .programs = L{QStringLiteral("desmume"), QStringLiteral("desmume-cli")},
         .flatpakIds = L{QStringLiteral("org.desmume.DeSmuME")},
         .windowsPrograms = L{QStringLiteral("DeSmuME.exe"), QStringLiteral("DeSmuME_0.9.13_x64.exe")},
         .windowsFolders = L{QStringLiteral("%ProgramFiles%/DeSmuME"), QStringLiteral("C:/DeSmuME")},
         .arguments = L{rom}});
    add({.id = QStringLiteral("mgba"), .displayName = QStringLiteral("mGBA"),
         .programs = L{QStringLiteral("mgba-qt"), QStringLiteral("mgba")},
         .flatpakIds = L{QStringLiteral("io.mgba.mGBA")},
         .appImageNames = L{QStringLiteral("mGBA")},
         .windowsPrograms = L{QStringLiteral("mGBA.exe")},
         .windowsFolders = L{QStringLiteral("%ProgramFiles%/mGBA")},
         .registryKeys = L{uninstallKey("mGBA")},
         .arguments = L{rom}});
    // The one row with Playlists::namesBeside: a playlist can be handed over only when its entries
    // are plain file names, and otherwise the game has to be started with its first disc.
    add({.id = QStringLiteral("mednafen"), .displayName = QStringLiteral("Mednafen"),
         .programs = L{QStringLiteral("mednafen")},
         .windowsPrograms = L{QStringLiteral("mednafen.exe")},
         .windowsFolders = L{QStringLiteral("%ProgramFiles%/Mednafen"), QStringLiteral("C:/mednafen")},
         .arguments = L{rom},
         .playlists = Playlists::namesBeside});
    add({.id = QStringLiteral("flycast"), .displayName = QStringLiteral("Flycast"),
         .programs = L{QStringLiteral("flycast")},
         .flatpakIds = L{QStringLiteral("org.flycast.Flycast")},
         .appImageNames = L{QStringLiteral("flycast")},
         .windowsPrograms = L{QStringLiteral("flycast.exe")},
         .windowsFolders = L{QStringLiteral("%ProgramFiles%/Flycast"), QStringLiteral("C:/flycast")},
         .arguments = L{rom}});
    // The Windows program has another name than the Linux one, so both lists are needed for
    // byProgramFileName() to recognise it on either system.
    add({.id = QStringLiteral("mupen64plus"), .displayName = QStringLiteral("Mupen64Plus"),
         .programs = L{QStringLiteral("mupen64plus")},
         .windowsPrograms = L{QStringLiteral("mupen64plus-ui-console.exe")},
         .windowsFolders = L{QStringLiteral("%ProgramFiles%/Mupen64Plus"), QStringLiteral("C:/mupen64plus")},
         .arguments = L{rom}});
    // The folder is an element of its own behind "-rompath", so a path with spaces needs no
    // quoting.
    add({.id = QStringLiteral("mame"), .displayName = QStringLiteral("MAME"),
         .programs = L{QStringLiteral("mame")},
         .flatpakIds = L{QStringLiteral("org.mamedev.MAME")},
         .snapNames = L{QStringLiteral("mame")},
         .windowsPrograms = L{QStringLiteral("mame.exe")},
         .windowsFolders = L{QStringLiteral("C:/mame"), QStringLiteral("%ProgramFiles%/MAME")},
         // MAME is given the set's name and the folder to find it in, not the file.
         .arguments = L{QStringLiteral("-rompath"), QStringLiteral("{romdir}"), QStringLiteral("{romname}")}});
    // The disc image is the value of "-dvd_path", not a free-standing argument, so the two
    // elements must stay together and in this order.
    add({.id = QStringLiteral("xemu"), .displayName = QStringLiteral("xemu"),
         .programs = L{QStringLiteral("xemu")},
         .flatpakIds = L{QStringLiteral("app.xemu.xemu")},
         .appImageNames = L{QStringLiteral("xemu")},
         .windowsPrograms = L{QStringLiteral("xemu.exe")},
         .windowsFolders = L{QStringLiteral("%ProgramFiles%/xemu"), QStringLiteral("C:/xemu")},
         .arguments = L{QStringLiteral("-dvd_path"), rom}});
    // There is no {rom} here, so code that fills templates cannot count on finding that
    // placeholder in each of them.
    add({.id = QStringLiteral("vita3k"), .displayName = QStringLiteral("Vita3K"),
         .programs = L{QStringLiteral("Vita3K"), QStringLiteral("vita3k")},
         .appImageNames = L{QStringLiteral("Vita3K")},
         .windowsPrograms = L{QStringLiteral("Vita3K.exe")},
         .windowsFolders = L{QStringLiteral("%ProgramFiles%/Vita3K"), QStringLiteral("C:/Vita3K")},
         // An installed game is started by its title id, which its folder is named after.
         .arguments = L{QStringLiteral("-r"), QStringLiteral("{romname}")}});
    // The "_is1" ending is what Inno Setup adds to the name of its uninstall key, so it belongs to
    // the key and must not be trimmed to match the display name.
    add({.id = QStringLiteral("stella"), .displayName = QStringLiteral("Stella"),
         .programs = L{QStringLiteral("stella")},
         .flatpakIds = L{QStringLiteral("io.github.stella_emu.Stella")},
         .windowsPrograms = L{QStringLiteral("Stella.exe")},
         .windowsFolders = L{QStringLiteral("%ProgramFiles%/Stella")},
         .registryKeys = L{uninstallKey("Stella_is1")},
         .arguments = L{rom}});
    add({.id = QStringLiteral("snes9x"), .displayName = QStringLiteral("Snes9x"),
         .programs = L{QStringLiteral("snes9x-gtk"), QStringLiteral("snes9x")},
         .flatpakIds = L{QStringLiteral("com.snes9xgit.snes9x")},
         .windowsPrograms = L{QStringLiteral("snes9x-x64.exe"), QStringLiteral("snes9x.exe")},
         .windowsFolders = L{QStringLiteral("%ProgramFiles%/Snes9x"), QStringLiteral("C:/snes9x")},
         .arguments = L{rom}});
    // The home computers' own emulators.
    add({.id = QStringLiteral("dosbox"), .displayName = QStringLiteral("DOSBox"),
         .programs = L{QStringLiteral("dosbox-staging"), QStringLiteral("dosbox-x"), QStringLiteral("dosbox")},
         .flatpakIds = L{QStringLiteral("io.github.dosbox-staging"), QStringLiteral("com.dosbox_x.DOSBox-X")},
         .windowsPrograms = L{QStringLiteral("dosbox.exe"), QStringLiteral("dosbox-x.exe")},
         .windowsFolders = L{QStringLiteral("%ProgramFiles%/DOSBox Staging"), QStringLiteral("%ProgramFiles(x86)%/DOSBox-0.74-3")},
         .arguments = L{rom}});
    // The folders end in "bin" because the program is looked for directly in the folder given, not
    // in folders below it. "-autostart" takes the image that follows it and runs it.
    add({.id = QStringLiteral("vice"), .displayName = QStringLiteral("VICE"),
         .programs = L{QStringLiteral("x64sc"), QStringLiteral("x64")},
         .flatpakIds = L{QStringLiteral("net.sf.VICE")},
         .windowsPrograms = L{QStringLiteral("x64sc.exe")},
         .windowsFolders = L{QStringLiteral("%ProgramFiles%/VICE/bin"), QStringLiteral("C:/VICE/bin")},
         .arguments = L{QStringLiteral("-autostart"), rom}});
    // The placeholder sits inside a longer element here, so it must be replaced within the text
    // and not only where it is the whole element: /games/a.adf gives the single argument
    // --floppy_drive_0=/games/a.adf.
    add({.id = QStringLiteral("fsuae"), .displayName = QStringLiteral("FS-UAE"),
         .programs = L{QStringLiteral("fs-uae")},
         .flatpakIds = L{QStringLiteral("net.fsuae.FS-UAE")},
         .windowsPrograms = L{QStringLiteral("FS-UAE.exe")},
         .windowsFolders = L{QStringLiteral("%ProgramFiles%/FS-UAE/Windows/x86-64"), QStringLiteral("%LOCALAPPDATA%/FS-UAE")},
         .arguments = L{QStringLiteral("--floppy_drive_0={rom}")}});
    add({.id = QStringLiteral("openmsx"), .displayName = QStringLiteral("openMSX"),
         .programs = L{QStringLiteral("openmsx")},
         .flatpakIds = L{QStringLiteral("org.openmsx.openMSX")},
         .windowsPrograms = L{QStringLiteral("openmsx.exe")},
         .windowsFolders = L{QStringLiteral("%ProgramFiles%/openMSX")},
         .arguments = L{rom}});
    // The plain name and the two front-end names lead to the same row. A core is called "fuse" as
    // well, but core names and emulator ids are looked up in separate tables and do not clash.
    add({.id = QStringLiteral("fuse"), .displayName = QStringLiteral("Fuse"),
         .programs = L{QStringLiteral("fuse"), QStringLiteral("fuse-sdl"), QStringLiteral("fuse-gtk")},
         .windowsPrograms = L{QStringLiteral("fuse.exe")},
         .windowsFolders = L{QStringLiteral("%ProgramFiles%/Fuse"), QStringLiteral("%ProgramFiles(x86)%/Fuse")},
         .arguments = L{rom}});
    add({.id = QStringLiteral("hatari"), .displayName = QStringLiteral("Hatari"),
         .programs = L{QStringLiteral("hatari")},
         .flatpakIds = L{QStringLiteral("org.tuxfamily.hatari")},
         .windowsPrograms = L{QStringLiteral("hatari.exe")},
         .windowsFolders = L{QStringLiteral("%ProgramFiles%/Hatari")},
         .arguments = L{rom}});
    add({.id = QStringLiteral("atari800"), .displayName = QStringLiteral("Atari800"),
         .programs = L{QStringLiteral("atari800")},
         .windowsPrograms = L{QStringLiteral("atari800.exe")},
         .windowsFolders = L{QStringLiteral("%ProgramFiles%/Atari800")},
         .arguments = L{rom}});
    // Both options stand in one element each, with the folder joined to "--path=". Splitting that
    // element at the equals sign would pass two arguments instead of one.
    add({.id = QStringLiteral("scummvm"), .displayName = QStringLiteral("ScummVM"),
         .programs = L{QStringLiteral("scummvm")},
         .flatpakIds = L{QStringLiteral("org.scummvm.ScummVM")},
         .snapNames = L{QStringLiteral("scummvm")},
         .windowsPrograms = L{QStringLiteral("scummvm.exe")},
         .windowsFolders = L{QStringLiteral("%ProgramFiles%/ScummVM")},
         // A game folder: ScummVM finds which game it holds.
         .arguments = L{QStringLiteral("--path={rom}"), QStringLiteral("--auto-detect")}});

    // Windows programs on Linux. The placeholder is the Windows program itself.
    add({.id = QStringLiteral("umu"), .displayName = QStringLiteral("Proton (umu-run)"),
         .kind = Kind::compatibilityTool,
         .programs = L{QStringLiteral("umu-run")},
         .arguments = L{rom}});
    // Stands after umu because compatibilityTools() keeps the order of the table and promises the
    // preferred tool first. The Windows fields stay empty, as the tool is only looked for on
    // Linux.
    add({.id = QStringLiteral("wine"), .displayName = QStringLiteral("Wine"),
         .kind = Kind::compatibilityTool,
         .programs = L{QStringLiteral("wine"), QStringLiteral("wine64"), QStringLiteral("wine-stable")},
         .flatpakIds = L{QStringLiteral("org.winehq.Wine")},
         .arguments = L{rom}});
    return table;
}

// One system and its cores. The system is a plain Latin-1 literal, so it has to be wrapped in a
// QLatin1StringView before it is compared with or turned into Qt text.
struct CoreRow {
    const char *system;
    QStringList cores;
};

// RetroArch cores by system, most preferred first.
const QList<CoreRow> &coreTable()
{
    using L = QStringList;
    // Built on the first call and shared by later ones. Each system has one row: a second row for
    // the same system would be ignored by preferredCores() but listed twice by systemsWithCores().
    // A core may serve several systems, as "mgba" does for gb, gbc and gba, with its own rank in
    // each.
    static const QList<CoreRow> table = {
        {"nes", L{QStringLiteral("mesen"), QStringLiteral("nestopia"), QStringLiteral("fceumm"), QStringLiteral("quicknes")}},
        {"snes", L{QStringLiteral("snes9x"), QStringLiteral("bsnes"), QStringLiteral("mesen-s"), QStringLiteral("snes9x2010")}},
        {"n64", L{QStringLiteral("mupen64plus_next"), QStringLiteral("parallel_n64")}},
        {"gc", L{QStringLiteral("dolphin")}},
        {"wii", L{QStringLiteral("dolphin")}},
        {"gb", L{QStringLiteral("gambatte"), QStringLiteral("sameboy"), QStringLiteral("mgba"), QStringLiteral("gearboy")}},
        {"gbc", L{QStringLiteral("gambatte"), QStringLiteral("sameboy"), QStringLiteral("mgba"), QStringLiteral("gearboy")}},
        {"gba", L{QStringLiteral("mgba"), QStringLiteral("vbam"), QStringLiteral("vba_next"), QStringLiteral("gpsp")}},
        {"nds", L{QStringLiteral("melonds"), QStringLiteral("melondsds"), QStringLiteral("desmume")}},
        {"3ds", L{QStringLiteral("citra")}},
        {"virtualboy", L{QStringLiteral("mednafen_vb")}},
        {"mastersystem", L{QStringLiteral("genesis_plus_gx"), QStringLiteral("picodrive"), QStringLiteral("gearsystem")}},
        {"megadrive", L{QStringLiteral("genesis_plus_gx"), QStringLiteral("picodrive"), QStringLiteral("blastem")}},
        {"segacd", L{QStringLiteral("genesis_plus_gx"), QStringLiteral("picodrive")}},
        {"sega32x", L{QStringLiteral("picodrive")}},
        {"saturn", L{QStringLiteral("mednafen_saturn"), QStringLiteral("kronos"), QStringLiteral("yabause")}},
        {"dreamcast", L{QStringLiteral("flycast")}},
        {"gamegear", L{QStringLiteral("genesis_plus_gx"), QStringLiteral("gearsystem"), QStringLiteral("picodrive")}},
        {"psx", L{QStringLiteral("swanstation"), QStringLiteral("mednafen_psx_hw"), QStringLiteral("mednafen_psx"),
                  QStringLiteral("pcsx_rearmed")}},
        {"ps2", L{QStringLiteral("pcsx2")}},
        {"psp", L{QStringLiteral("ppsspp")}},
        {"atari2600", L{QStringLiteral("stella"), QStringLiteral("stella2014")}},
        {"atari5200", L{QStringLiteral("a5200"), QStringLiteral("atari800")}},
        {"atari7800", L{QStringLiteral("prosystem")}},
        {"atarilynx", L{QStringLiteral("handy"), QStringLiteral("mednafen_lynx")}},
        {"atarijaguar", L{QStringLiteral("virtualjaguar")}},
        {"pcengine", L{QStringLiteral("mednafen_pce_fast"), QStringLiteral("mednafen_pce")}},
        {"pcenginecd", L{QStringLiteral("mednafen_pce_fast"), QStringLiteral("mednafen_pce")}},
        {"neogeo", L{QStringLiteral("fbneo"), QStringLiteral("mame")}},
        {"ngpc", L{QStringLiteral("mednafen_ngp"), QStringLiteral("race")}},
        {"arcade", L{QStringLiteral("mame"), QStringLiteral("fbneo"), QStringLiteral("mame2003_plus")}},
        {"fbneo", L{QStringLiteral("fbneo")}},
        {"c64", L{QStringLiteral("vice_x64sc"), QStringLiteral("vice_x64")}},
        {"amiga", L{QStringLiteral("puae")}},
        {"msx", L{QStringLiteral("bluemsx"), QStringLiteral("fmsx")}},
        {"zxspectrum", L{QStringLiteral("fuse")}},
        {"amstradcpc", L{QStringLiteral("cap32"), QStringLiteral("crocods")}},
        {"dos", L{QStringLiteral("dosbox_pure"), QStringLiteral("dosbox_core")}},
        {"wonderswan", L{QStringLiteral("mednafen_wswan")}},
        {"wonderswancolor", L{QStringLiteral("mednafen_wswan")}},
        {"colecovision", L{QStringLiteral("bluemsx"), QStringLiteral("gearcoleco")}},
        {"intellivision", L{QStringLiteral("freeintv")}},
        {"vectrex", L{QStringLiteral("vecx")}},
        {"3do", L{QStringLiteral("opera")}},
        {"pokemini", L{QStringLiteral("pokemini")}},
        {"gameandwatch", L{QStringLiteral("gw")}},
        {"sg1000", L{QStringLiteral("genesis_plus_gx"), QStringLiteral("gearsystem")}},
        {"neogeocd", L{QStringLiteral("neocd")}},
        {"naomi", L{QStringLiteral("flycast")}},
        {"atarist", L{QStringLiteral("hatari")}},
        {"atari800", L{QStringLiteral("atari800")}},
        {"pcfx", L{QStringLiteral("mednafen_pcfx")}},
        {"vic20", L{QStringLiteral("vice_xvic")}},
        {"x68000", L{QStringLiteral("px68k")}},
        {"scummvm", L{QStringLiteral("scummvm")}},
        {"odyssey2", L{QStringLiteral("o2em")}},
        {"channelf", L{QStringLiteral("freechaf")}},
    };
    return table;
}

}

// The reference, and a pointer to any row in it, stays valid until the program's globals are
// destroyed, because the list is const and is never rebuilt.
const QList<Emulator> &all()
{
    // A local static is initialised once even when several threads make the first call together,
    // so no lock is needed.
    static const QList<Emulator> table = makeTable();
    return table;
}

// The comparison is exact and respects case: "retroarch" finds its row, "RetroArch" gives nullptr.
// So does an empty id, as no row has one. Callers must check the result before using it.
const Emulator *byId(QStringView id)
{
    // The loop variable has to be a reference. With a copy, the address returned would point to an
    // object that is gone when the loop ends.
    for (const Emulator &emulator : all()) {
        if (emulator.id == id)
            return &emulator;
    }
    return nullptr;
}

// Expects a bare file name, since the whole text is compared and a folder in front would prevent a
// match. Linux and Windows names are both tried on every platform, which lets a Windows program be
// recognised on Linux. For "MGBA.EXE" the mgba row's Linux names fail and its "mGBA.exe" matches
// without regard to case. AppImage names are not tried, so such a file gives nullptr.
const Emulator *byProgramFileName(QStringView fileName)
{
    for (const Emulator &emulator : all()) {
        const auto matches = [&](const QString &name) { return name.compare(fileName, Qt::CaseInsensitive) == 0; };
        if (std::any_of(emulator.programs.begin(), emulator.programs.end(), matches)
            || std::any_of(emulator.windowsPrograms.begin(), emulator.windowsPrograms.end(), matches))
            return &emulator;
    }
    return nullptr;
}

// Gives umu and then wine, in table order. The pointers lead into the shared table, so the caller
// must not delete them, and only the list itself is its own.
QList<const Emulator *> compatibilityTools()
{
    QList<const Emulator *> tools;
    for (const Emulator &emulator : all()) {
        if (emulator.kind == Kind::compatibilityTool)
            tools.append(&emulator);
    }
    return tools;
}

// A system's own arguments replace the usual ones and are not added to them, so they must form a
// complete template. The result still holds its placeholders: Dolphin with "wii" gives -b, -e and
// {rom}.
QStringList argumentsFor(const Emulator &emulator, QStringView systemId)
{
    // The first entry that names the system wins, so a system should stand in only one entry of an
    // emulator.
    for (const SystemArguments &own : emulator.systemArguments) {
        if (own.systems.contains(systemId))
            return own.arguments;
    }
    return emulator.arguments;
}

// The id has to match exactly, case included. "gba" gives mgba, vbam, vba_next and gpsp in that
// order, so a caller can take the first one that is installed.
QStringList preferredCores(QStringView systemId)
{
    for (const CoreRow &row : coreTable()) {
        if (QLatin1StringView(row.system) == systemId)
            return row.cores;
    }
    // An unknown system is an ordinary answer, not an error: the caller gets an empty list.
    return {};
}

// Reads the same table as preferredCores(), so each id listed here gets a list of cores there, and
// a new row shows up in both. The order is the table's, from "nes" to "channelf".
QStringList systemsWithCores()
{
    QStringList systems;
    for (const CoreRow &row : coreTable())
        systems.append(QLatin1StringView(row.system));
    return systems;
}

// Cuts the ending off and returns what stands before it, unchanged in case. "nestopia_libretro.so"
// has 20 characters and its ending 12, which leaves the 8 of "nestopia". The endings of all
// platforms are accepted wherever the program runs.
QString coreNameOfFile(QStringView fileName)
{
    // None of these endings is the end of another, so at most one can match and their order does
    // not matter.
    static const QLatin1StringView suffixes[] = {QLatin1StringView("_libretro.so"), QLatin1StringView("_libretro.dll"),
                                                 QLatin1StringView("_libretro.dylib")};
    for (const QLatin1StringView suffix : suffixes) {
        // The name must be longer than the ending, not just as long, so a file called only
        // "_libretro.so" is not taken for a core with an empty name. The ending is compared
        // without regard to case, so "_LIBRETRO.DLL" counts too.
        if (fileName.size() > suffix.size() && fileName.endsWith(suffix, Qt::CaseInsensitive))
            return fileName.chopped(suffix.size()).toString();
    }
    return {};
}

}
