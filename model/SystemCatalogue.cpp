#include "model/SystemCatalogue.h"

#include <QHash>

// Emulator ids named here beyond the common set, for the home computers: dosbox (DOSBox), vice
// (VICE, x64sc / xvic), fsuae (FS-UAE), openmsx (openMSX), fuse (Fuse), hatari (Hatari),
// atari800 (Atari800), scummvm (ScummVM).

namespace SystemCatalogue {
namespace {

// A system's fields as written in the table; `icon` is left empty where it is the display name.
QList<System> table()
{
    // clang-format off
    return {
        // Nintendo
        {"switch", "Nintendo Switch", {"switch", "nsw", "Nintendo - Nintendo Switch"}, {"switch"}, {},
            {"nsp", "xci", "nsz", "xcz"}, {}, {"ryujinx"}},
        {"wiiu", "Nintendo Wii U", {"wiiu", "Wii U", "Nintendo - Wii U"}, {"wiiu"}, {},
            {"wua", "wux", "wud", "rpx"}, {}, {"cemu"}},
        {"wii", "Nintendo Wii", {"wii", "Nintendo - Wii"}, {"nintendowii"}, {},
            {"wbfs", "wad", "rvz", "wia", "iso", "gcz", "ciso"}, {}, {"dolphin", "retroarch"}},
        {"3ds", "Nintendo 3DS", {"3ds", "n3ds", "Nintendo - Nintendo 3DS"}, {"3ds"}, {},
            {"3ds", "cia", "cci", "cxi", "3dsx"}, {}, {"azahar", "retroarch"}},
        {"nds", "Nintendo DS", {"nds", "ds", "Nintendo - Nintendo DS", "Nintendo DSi"}, {"nintendods"}, {},
            {"nds", "dsi", "zip", "7z"}, {}, {"melonds", "desmume", "retroarch"}},
        {"gc", "Nintendo GameCube", {"gc", "ngc", "gamecube", "GameCube", "Nintendo - GameCube"}, {"gamecube"}, {},
            {"iso", "gcm", "gcz", "rvz", "ciso", "wia"}, {}, {"dolphin", "retroarch"}},
        {"n64", "Nintendo 64", {"n64", "64", "Nintendo - Nintendo 64", "Nintendo 64DD"}, {"nintendo64", "n64"}, {},
            {"n64", "z64", "v64", "ndd", "zip", "7z"}, {}, {"retroarch", "mupen64plus"}},
        // Sony
        {"ps2", "PlayStation 2", {"ps2", "Sony - PlayStation 2"}, {"ps2", "playstation2"}, {},
            {"iso", "chd", "cso", "zso", "cue", "bin", "m3u"}, {}, {"pcsx2", "retroarch"}},
        {"ps3", "PlayStation 3", {"ps3", "Sony - PlayStation 3", "rpcs3"}, {"ps3", "playstation3", "rpcs3"}, {},
            {"ps3", "psn", "pkg", "iso"}, {}, {"rpcs3"}},
        {"psp", "PlayStation Portable", {"psp", "Sony - PlayStation Portable"}, {"psp", "playstationportable"}, {},
            {"iso", "cso", "pbp", "chd"}, {}, {"ppsspp", "retroarch"}},
        {"psvita", "PlayStation VITA", {"psvita", "vita", "psv", "Sony - PlayStation Vita"}, {"vita"}, {},
            {"vpk"}, {}, {"vita3k"}},
        {"psx", "PlayStation", {"psx", "ps1", "ps", "psone", "playstation", "PlayStation 1", "Sony - PlayStation"}, {}, {},
            {"cue", "bin", "chd", "pbp", "m3u", "img", "ccd", "iso"}, {}, {"duckstation", "retroarch", "mednafen"}},
        // Nintendo handhelds and the 8- and 16-bit consoles
        {"gba", "Game Boy Advance", {"gba", "Nintendo - Game Boy Advance"}, {"gameboyadvance"}, {},
            {"gba", "zip", "7z"}, {}, {"retroarch", "mgba", "mednafen"}},
        {"gbc", "Gameboy Color", {"gbc", "Game Boy Color", "Nintendo - Game Boy Color"}, {"gameboycolor"}, {},
            {"gbc", "zip", "7z"}, {}, {"retroarch", "mgba", "mednafen"}},
        {"gb", "Gameboy", {"gb", "Game Boy", "Nintendo - Game Boy"}, {"gameboy"}, {},
            {"gb", "sgb", "zip", "7z"}, {}, {"retroarch", "mgba", "mednafen"}},
        {"nes", "Famicom", {"nes", "fc", "fds", "famicom", "Nintendo Entertainment System",
                "Nintendo - Nintendo Entertainment System", "Nintendo - Family Computer Disk System"},
            {"famicom", "familycomputer", "nintendoentertainmentsystem"}, "super",
            {"nes", "fds", "unf", "unif", "zip", "7z"}, {}, {"retroarch", "mednafen"}},
        {"snes", "Super Famicom", {"snes", "sfc", "Super Nintendo", "Super NES",
                "Nintendo - Super Nintendo Entertainment System"},
            {"superfamicom", "supernintendo", "supernes"}, {},
            {"sfc", "smc", "fig", "swc", "bs", "zip", "7z"}, {}, {"retroarch", "snes9x", "mednafen"}},
        {"virtualboy", "Virtual Boy", {"virtualboy", "vb", "Nintendo - Virtual Boy"}, {"virtualboy"}, {},
            {"vb", "vboy", "zip", "7z"}, {}, {"retroarch", "mednafen"}},
        {"pokemini", "Pokemon Mini", {"pokemini", "Pokémon Mini", "Nintendo - Pokemon Mini"}, {"pokemonmini", "pokemini"}, {},
            {"min", "zip", "7z"}, {}, {"retroarch"}},
        {"gameandwatch", "Game & Watch", {"gameandwatch", "gw", "Nintendo - Game & Watch"}, {"gameandwatch", "gamewatch"}, {},
            {"mgw", "zip", "7z"}, "Game and Watch", {"retroarch", "mame"}},
        // Sega
        {"dreamcast", "Sega Dreamcast", {"dreamcast", "dc", "Sega - Dreamcast"}, {"dreamcast"}, {},
            {"gdi", "cdi", "chd", "cue", "bin", "m3u"}, {}, {"flycast", "retroarch"}},
        {"sega32x", "Sega 32X", {"sega32x", "32x", "Sega - 32X"}, {"32x"}, {},
            {"32x", "bin", "zip", "7z"}, {}, {"retroarch"}},
        {"segacd", "Sega CD", {"segacd", "megacd", "Mega-CD", "Sega - Mega-CD - Sega CD", "Sega - Mega CD & Sega CD"},
            {"segacd", "megacd"}, {},
            {"cue", "bin", "chd", "iso", "m3u"}, {}, {"retroarch"}},
        {"megadrive", "Sega Mega Drive", {"megadrive", "genesis", "md", "Sega - Mega Drive - Genesis"}, {"megadrive", "genesis"}, {},
            {"md", "gen", "smd", "bin", "zip", "7z"}, {}, {"retroarch", "mednafen"}},
        {"saturn", "Sega Saturn", {"saturn", "Sega - Saturn"}, {"saturn"}, {},
            {"cue", "bin", "chd", "iso", "ccd", "m3u"}, {}, {"retroarch", "mednafen"}},
        {"gamegear", "Sega Game Gear", {"gamegear", "gg", "Sega - Game Gear"}, {"gamegear"}, {},
            {"gg", "zip", "7z"}, {}, {"retroarch", "mednafen"}},
        {"mastersystem", "Sega Master System", {"mastersystem", "sms", "Mark III", "Sega - Master System - Mark III"},
            {"mastersystem", "markiii"}, {},
            {"sms", "zip", "7z"}, {}, {"retroarch", "mednafen"}},
        {"sg1000", "Sega SG-1000", {"sg1000", "SG-1000", "Sega - SG-1000"}, {"sg1000"}, {},
            {"sg", "zip", "7z"}, {}, {"retroarch"}},
        // SNK
        {"ngpc", "SNK Neo Geo Pocket Color", {"ngpc", "ngp", "Neo Geo Pocket", "Neo Geo Pocket Color",
                "SNK - Neo Geo Pocket", "SNK - Neo Geo Pocket Color"},
            {"neogeopocket"}, {},
            {"ngp", "ngc", "zip", "7z"}, {}, {"retroarch", "mednafen"}},
        {"neogeocd", "SNK Neo Geo CD", {"neogeocd", "ngcd", "SNK - Neo Geo CD"}, {"neogeocd"}, {},
            {"cue", "chd", "iso", "m3u"}, {}, {"retroarch"}},
        {"neogeo", "SNK Neo Geo", {"neogeo", "Neo Geo", "Neo Geo AES", "Neo Geo MVS", "SNK - Neo Geo"}, {"neogeo"}, {},
            {"zip", "7z"}, {}, {"retroarch", "mame"}},
        // Microsoft
        {"xbox360", "Xbox 360", {"xbox360", "x360", "Microsoft - Xbox 360"}, {"xbox360"}, {},
            {"iso", "zar"}, {}, {}},
        {"xbox", "Xbox", {"xbox", "Microsoft - Xbox"}, {"xbox"}, {},
            {"iso"}, {}, {"xemu"}},
        // Atari
        {"atarijaguar", "Atari Jaguar", {"atarijaguar", "jaguar", "Atari - Jaguar"}, {"jaguar"}, {},
            {"j64", "jag", "abs", "cof", "rom", "bin", "zip", "7z"}, {}, {"retroarch"}},
        {"atarilynx", "Atari Lynx", {"atarilynx", "lynx", "Atari - Lynx"}, {"lynx"}, {},
            {"lnx", "lyx", "zip", "7z"}, {}, {"retroarch", "mednafen"}},
        {"atari7800", "Atari 7800", {"atari7800", "7800", "Atari - 7800"}, {"atari7800"}, {},
            {"a78", "bin", "zip", "7z"}, {}, {"retroarch"}},
        {"atari5200", "Atari 5200", {"atari5200", "5200", "Atari - 5200"}, {"atari5200"}, {},
            {"a52", "bin", "zip", "7z"}, {}, {"retroarch"}},
        {"atari2600", "Atari 2600", {"atari2600", "2600", "vcs", "Atari VCS", "Atari - 2600"}, {"atari2600"}, {},
            {"a26", "bin", "zip", "7z"}, {}, {"stella", "retroarch"}},
        {"atarist", "Atari ST", {"atarist", "Atari - ST"}, {"atarist"}, {},
            {"st", "msa", "stx", "dim", "ipf", "zip", "7z"}, {}, {"hatari", "retroarch"}},
        {"atari800", "Atari 800", {"atari800", "atari8bit", "Atari XL", "Atari XE", "Atari - 8-bit Family"}, {"atari800"}, {},
            {"atr", "xfd", "atx", "car", "cas", "xex", "zip", "7z"}, {}, {"atari800", "retroarch"}},
        // NEC
        {"pcenginecd", "PC Engine CD", {"pcenginecd", "pcecd", "tgcd", "TurboGrafx-CD", "TurboGrafx CD",
                "NEC - PC Engine CD - TurboGrafx-CD", "NEC - PC Engine CD & TurboGrafx CD"},
            {"pcenginecd", "turbografxcd"}, {},
            {"cue", "chd", "ccd", "iso", "m3u"}, {}, {"retroarch", "mednafen"}},
        {"pcengine", "PC Engine", {"pcengine", "pce", "tg16", "TurboGrafx-16", "TurboGrafx", "SuperGrafx",
                "NEC - PC Engine - TurboGrafx-16", "NEC - PC Engine - TurboGrafx 16", "NEC - PC Engine SuperGrafx"},
            {"pcengine", "turbografx"}, {},
            {"pce", "sgx", "zip", "7z"}, {}, {"retroarch", "mednafen"}},
        {"pcfx", "PC-FX", {"pcfx", "NEC - PC-FX"}, {"pcfx"}, {},
            {"cue", "chd", "ccd", "toc"}, {}, {"mednafen", "retroarch"}},
        // Arcade
        {"fbneo", "FinalBurn Neo", {"fbneo", "fba", "fbn", "FinalBurn Alpha", "FBNeo - Arcade Games"}, {"fbneo", "finalburn"}, {},
            {"zip", "7z"}, {}, {"retroarch"}},
        {"arcade", "Arcade", {"arcade", "mame", "mame2003", "mame2010", "cps1", "cps2", "cps3"}, {"arcade", "mame"}, {},
            {"zip", "7z"}, {}, {"mame", "retroarch"}},
        {"naomi", "Sega NAOMI", {"naomi", "atomiswave", "Sega - NAOMI"}, {"naomi"}, {},
            {"zip", "7z"}, {}, {"flycast", "retroarch"}},
        // Home computers
        {"c64", "Commodore 64", {"c64", "commodore64", "Commodore - 64", "Commodore 64"}, {"commodore64"}, {},
            {"d64", "d71", "d81", "g64", "t64", "tap", "prg", "crt", "x64", "zip", "7z"}, {}, {"vice", "retroarch"}},
        {"vic20", "Commodore VIC-20", {"vic20", "VIC-20", "Commodore - VIC-20"}, {"vic20"}, {},
            {"20", "40", "60", "a0", "b0", "crt", "prg", "d64", "tap", "zip", "7z"}, {}, {"vice", "retroarch"}},
        {"amiga", "Commodore Amiga", {"amiga", "amigacd32", "cd32", "Commodore - Amiga"}, {"amiga"}, {},
            {"adf", "adz", "dms", "ipf", "hdf", "hdz", "lha", "lhz", "uae", "m3u", "zip", "7z"}, {}, {"fsuae", "retroarch"}},
        {"msx", "MSX", {"msx", "msx1", "msx2", "msx2+", "Microsoft - MSX", "Microsoft - MSX2"}, {"msx"}, {},
            {"rom", "mx1", "mx2", "dsk", "cas", "zip", "7z"}, {}, {"openmsx", "retroarch"}},
        {"zxspectrum", "ZX Spectrum", {"zxspectrum", "spectrum", "zx", "Sinclair - ZX Spectrum", "Sinclair - ZX Spectrum +3"},
            {"zxspectrum"}, {},
            {"tzx", "tap", "z80", "sna", "dsk", "scl", "trd", "szx", "zip", "7z"}, "Sinclair ZX", {"fuse", "retroarch"}},
        {"amstradcpc", "Amstrad CPC", {"amstradcpc", "cpc", "Amstrad - CPC"}, {"amstrad"}, {},
            {"dsk", "sna", "cdt", "voc", "cpr", "m3u", "zip", "7z"}, {}, {"retroarch"}},
        {"dos", "DOS", {"dos", "msdos", "MS-DOS", "pcdos", "DOS - Games"}, {"msdos"}, {},
            {"dosz", "zip", "7z"}, {}, {"dosbox", "retroarch"}},
        {"x68000", "Sharp X68000", {"x68000", "x68k", "Sharp - X68000"}, {"x68000"}, {},
            {"dim", "hdf", "xdf", "hdm", "d88", "2hd", "m3u", "zip", "7z"}, {}, {"retroarch"}},
        {"scummvm", "ScummVM", {"scummvm"}, {"scummvm"}, {},
            {"scummvm", "svm"}, {}, {"scummvm", "retroarch"}},
        // Others
        {"wonderswancolor", "WonderSwan Color", {"wonderswancolor", "wsc", "Bandai - WonderSwan Color"}, {"wonderswancolor"}, {},
            {"wsc", "zip", "7z"}, {}, {"retroarch", "mednafen"}},
        {"wonderswan", "WonderSwan", {"wonderswan", "ws", "Bandai - WonderSwan"}, {"wonderswan"}, {},
            {"ws", "zip", "7z"}, {}, {"retroarch", "mednafen"}},
        {"colecovision", "ColecoVision", {"colecovision", "coleco", "Coleco - ColecoVision"}, {"colecovision"}, {},
            {"col", "cv", "rom", "bin", "zip", "7z"}, {}, {"retroarch"}},
        {"intellivision", "Intellivision", {"intellivision", "intv", "Mattel - Intellivision"}, {"intellivision"}, {},
            {"int", "rom", "bin", "zip", "7z"}, {}, {"retroarch"}},
        {"vectrex", "Vectrex", {"vectrex", "GCE - Vectrex"}, {"vectrex"}, {},
            {"vec", "gam", "bin", "zip", "7z"}, {}, {"retroarch"}},
        {"odyssey2", "Odyssey 2", {"odyssey2", "videopac", "Videopac+", "Magnavox - Odyssey 2", "Magnavox - Odyssey2"},
            {"odyssey2", "videopac"}, {},
            {"o2", "bin", "zip", "7z"}, {}, {"retroarch"}},
        {"channelf", "Channel F", {"channelf", "Fairchild - Channel F"}, {"channelf"}, {},
            {"chf", "bin", "zip", "7z"}, {}, {"retroarch"}},
        {"3do", "3DO", {"3do", "The 3DO Company - 3DO", "Panasonic - 3DO Interactive Multiplayer"}, {"3do"}, {},
            {"iso", "chd", "cue", "bin"}, {}, {"retroarch"}},
        // Stores and phones, played outside emulation
        {"android", "Android", {"android"}, {"android"}, {},
            {"apk", "xapk"}, {}, {}},
        {"eshop", "Nintendo eShop", {"eshop"}, {"eshop"}, {},
            {}, {}, {}},
    };
    // clang-format on
}

struct Index {
    QList<System> systems;
    QHash<QString, qsizetype> byId;
    QHash<QString, qsizetype> byDisplayName;
    QHash<QString, qsizetype> byNameKey;
    QHash<QString, qsizetype> byExtension;  // -1 when several systems use it
};

const Index &index()
{
    static const Index built = [] {
        Index made;
        made.systems = table();
        for (qsizetype row = 0; row < made.systems.size(); ++row) {
            System &system = made.systems[row];
            if (system.icon.isEmpty())
                system.icon = system.displayName;
            made.byId.insert(system.id, row);
            made.byDisplayName.insert(system.displayName, row);
            // A name two systems share would be a fault of the table; the first keeps it.
            for (const QString &name : QStringList{system.id, system.displayName} + system.names)
                made.byNameKey.insert(nameKey(name), made.byNameKey.value(nameKey(name), row));
            for (const QString &extension : system.extensions) {
                const auto known = made.byExtension.constFind(extension);
                made.byExtension.insert(extension, known == made.byExtension.cend() || *known == row ? row : -1);
            }
        }
        return made;
    }();
    return built;
}

const System *at(qsizetype row)
{
    return row < 0 ? nullptr : &index().systems.at(row);
}

const System *find(const QHash<QString, qsizetype> &hash, const QString &key)
{
    const auto found = hash.constFind(key);
    return found == hash.cend() ? nullptr : at(*found);
}

bool holdsPart(const System &system, const QString &key)
{
    if (!system.partExcluded.isEmpty() && key.contains(system.partExcluded))
        return false;
    for (const QString &part : system.nameParts) {
        if (key.contains(part))
            return true;
    }
    return false;
}

}

const QList<System> &all()
{
    return index().systems;
}

const System *byId(QStringView id)
{
    return find(index().byId, id.toString());
}

const System *byDisplayName(QStringView name)
{
    return find(index().byDisplayName, name.toString());
}

const System *byName(QStringView name)
{
    const QString key = nameKey(name);
    return key.isEmpty() ? nullptr : find(index().byNameKey, key);
}

const System *fromName(QStringView typedOrFolder)
{
    const QString key = nameKey(typedOrFolder);
    if (key.isEmpty())
        return nullptr;
    if (const System *named = find(index().byNameKey, key))
        return named;
    for (const System &system : all()) {
        if (holdsPart(system, key))
            return &system;
    }
    return nullptr;
}

const System *byExtension(QStringView extension)
{
    return find(index().byExtension, extension.toString().toLower());
}

bool isGameExtension(QStringView extension)
{
    return index().byExtension.contains(extension.toString().toLower());
}

QString nameKey(QStringView name)
{
    QString key;
    key.reserve(name.size());
    for (const QChar c : name.toString().toLower()) {
        if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))
            key.append(c);
    }
    return key;
}

}
