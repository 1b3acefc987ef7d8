/*
 * Checks two text functions: normalizeConsoleName, which turns a typed console name into a display
 * name, and prettifyTitle, which turns a picked path into a title. Qt Test runs a slot once for
 * each row of the _data slot that shares its name plus that suffix, so a new case is a new row and
 * the slot bodies stay as they are. The rows matter most where inputs overlap, since one console's
 * name often lies inside another's. Known display names are also looked up in SystemCatalogue,
 * which keeps both sides to one spelling.
 */
#include "model/ConsoleNames.h"
#include "model/SystemCatalogue.h"
#include "TestRegistry.h"

#include <QTest>

class ConsoleNamesTest : public QObject
{
    Q_OBJECT

private slots:
    void normalizesTypedConsoleNames_data()
    {
        // The columns are QString, so the plain literals streamed into the rows are converted on
        // the way in. The cells of a row must come in the order in which the columns are added.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        // Worked examples.
        QTest::newRow("ps2") << "ps2" << "PlayStation 2";
        QTest::newRow("PlayStation 2") << "PlayStation 2" << "PlayStation 2";
        QTest::newRow("RPCS3") << "RPCS3" << "PlayStation 3";
        QTest::newRow("Nintendo Wii") << "Nintendo Wii" << "Nintendo Wii";
        QTest::newRow("Wii U") << "Wii U" << "Nintendo Wii U";
        QTest::newRow("New 3DS XL") << "New 3DS XL" << "Nintendo 3DS";
        QTest::newRow("N64") << "N64" << "Nintendo 64";
        QTest::newRow("PS Vita") << "PS Vita" << "PlayStation VITA";
        QTest::newRow("Game Boy Advance") << "Game Boy Advance" << "Game Boy Advance";
        QTest::newRow("Super Famicom") << "Super Famicom" << "Super Famicom";
        QTest::newRow("SNES") << "SNES" << "Super Famicom";
        QTest::newRow("Genesis") << "Genesis" << "Sega Mega Drive";
        // The key here is "wiipal". It holds "wii" but does not equal it, so no row matches and
        // the text comes back as typed.
        QTest::newRow("Wii (PAL) needs an exact key") << "Wii (PAL)" << "Wii (PAL)";
        QTest::newRow("PlayStation 1") << "PlayStation 1" << "PlayStation";
        QTest::newRow("nds") << "nds" << "Nintendo DS";
        QTest::newRow("xbox 360") << "xbox 360" << "Xbox 360";
        QTest::newRow("empty") << "" << "Unknown";
        // Case and punctuation vanish from the key.
        QTest::newRow("Nintendo-Switch") << "Nintendo-Switch" << "Nintendo Switch";
        QTest::newRow("NINTENDO SWITCH") << "NINTENDO SWITCH" << "Nintendo Switch";
        QTest::newRow("Game Boy Color") << "Game Boy Color" << "Gameboy Color";
        QTest::newRow("PS-2") << "PS-2" << "PlayStation 2";
        // Exact-key rows take only the whole key.
        QTest::newRow("wii") << "wii" << "Nintendo Wii";
        QTest::newRow("DS") << "DS" << "Nintendo DS";
        // "dsi" only begins with "ds", which must match whole, so the fallback raises the first
        // letter and gives "Dsi". The rows "ps4", "gbc2" and "dcx" work the same way.
        QTest::newRow("dsi") << "dsi" << "Dsi";
        // The dots drop out and leave the key "ps".
        QTest::newRow("ps") << "P.S." << "PlayStation";
        QTest::newRow("psx") << "psx" << "PlayStation";
        QTest::newRow("ps1") << "ps1" << "PlayStation";
        QTest::newRow("playstation") << "Play Station" << "PlayStation";
        QTest::newRow("ps4") << "ps4" << "Ps4";
        QTest::newRow("gb") << "GB" << "Gameboy";
        QTest::newRow("gba") << "gba" << "Game Boy Advance";
        QTest::newRow("gbc") << "gbc" << "Gameboy Color";
        QTest::newRow("gbc inside a longer key") << "gbc2" << "Gbc2";
        QTest::newRow("sfc") << "sfc" << "Super Famicom";
        QTest::newRow("dc") << "dc" << "Sega Dreamcast";
        QTest::newRow("dcx") << "dcx" << "Dcx";
        QTest::newRow("gg") << "gg" << "Sega Game Gear";
        QTest::newRow("ngp") << "ngp" << "SNK Neo Geo Pocket Color";
        QTest::newRow("ngpc") << "ngpc" << "SNK Neo Geo Pocket Color";
        // Overlaps settled by the order of the rows.
        QTest::newRow("switch beats everything") << "PS2 on Switch" << "Nintendo Switch";
        QTest::newRow("64 alone") << "64" << "Nintendo 64";
        QTest::newRow("Nintendo 64 inside a longer name") << "Nintendo 64 (USA)" << "Nintendo 64";
        QTest::newRow("Commodore 64 is no Nintendo 64") << "Commodore 64" << "Commodore 64";
        QTest::newRow("C64") << "C64" << "Commodore 64";
        // The key "ps264" contains "ps2", and that wins: a 64 does not claim a name in which
        // another console is recognised.
        QTest::newRow("64 with another console") << "ps2 64" << "PlayStation 2";
        // A 64 beside an unknown word does not make a Nintendo 64, so the typed text is kept.
        QTest::newRow("an unknown 64") << "Atari 64" << "Atari 64";
        QTest::newRow("famicom") << "Famicom" << "Famicom";
        // Both words are there but in the wrong order: the key "famicomsuper" neither holds
        // "superfamicom" nor equals "famicom".
        QTest::newRow("Famicom Super matches neither") << "Famicom Super" << "Famicom Super";
        QTest::newRow("psp") << "PSP" << "PlayStation Portable";
        QTest::newRow("Dreamcast") << "Sega Dreamcast" << "Sega Dreamcast";
        QTest::newRow("Mega Drive") << "Mega Drive" << "Sega Mega Drive";
        QTest::newRow("Saturn") << "saturn" << "Sega Saturn";
        QTest::newRow("Game Gear") << "Game Gear" << "Sega Game Gear";
        QTest::newRow("Neo Geo Pocket") << "Neo-Geo Pocket" << "SNK Neo Geo Pocket Color";
        QTest::newRow("Neo Geo is no Neo Geo Pocket") << "neogeo" << "SNK Neo Geo";
        // Names of the old consoles file under their old display names.
        QTest::newRow("nes") << "nes" << "Famicom";
        QTest::newRow("NES") << "NES" << "Famicom";
        QTest::newRow("Nintendo Entertainment System") << "Nintendo Entertainment System" << "Famicom";
        // This name contains the whole of the one in the row before, so the longer one has to win,
        // or these games would be filed under Famicom.
        QTest::newRow("Super Nintendo Entertainment System") << "Super Nintendo Entertainment System" << "Super Famicom";
        QTest::newRow("No-Intro Game Boy") << "Nintendo - Game Boy" << "Gameboy";
        QTest::newRow("Redump PlayStation") << "Sony - PlayStation" << "PlayStation";
        QTest::newRow("Vita") << "Sony - PlayStation Vita" << "PlayStation VITA";
        // New systems get the names players know.
        QTest::newRow("GameCube") << "gc" << "Nintendo GameCube";
        QTest::newRow("Master System") << "sms" << "Sega Master System";
        QTest::newRow("TurboGrafx-16") << "TurboGrafx-16" << "PC Engine";
        QTest::newRow("mame") << "MAME" << "Arcade";
        QTest::newRow("Xbox") << "xbox" << "Xbox";
        QTest::newRow("Android") << "android" << "Android";
        QTest::newRow("eShop") << "e-Shop" << "Nintendo eShop";
        // The fallback keeps the typed text apart from its first character.
        QTest::newRow("my console") << "my console" << "My console";
        // The first character is the space, which has no upper case, so the "m" stays small and
        // nothing is trimmed.
        QTest::newRow("leading space") << " my console" << " my console";
        // Only text of no length becomes "Unknown"; blanks pass through the fallback unchanged.
        QTest::newRow("whitespace only") << "   " << "   ";
    }
    void normalizesTypedConsoleNames()
    {
        // QFETCH declares a local variable, and both its name and its type must match a column of
        // the _data slot.
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        QCOMPARE(normalizeConsoleName(typed), expected);
    }

    // The display names of the consoles the library has always had keep their spelling.
    void oldDisplayNamesStay_data()
    {
        QTest::addColumn<QString>("name");
        // Each name is row label, input and expected result at once, so normalizing a name that is
        // already normalized must change nothing.
        for (const char *name : {"Nintendo Switch", "Nintendo Wii U", "Nintendo Wii", "Nintendo 3DS", "Nintendo DS",
                 "Nintendo 64", "PlayStation 2", "PlayStation 3", "PlayStation Portable", "PlayStation VITA",
                 "PlayStation", "Gameboy Color", "Gameboy", "Famicom", "Super Famicom", "Sega Dreamcast",
                 "Sega Mega Drive", "Sega Saturn", "Sega Game Gear", "SNK Neo Geo Pocket Color", "Android",
                 "Nintendo eShop"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void oldDisplayNamesStay()
    {
        QFETCH(QString, name);
        QCOMPARE(normalizeConsoleName(name), name);
        // A display name the catalogue does not know gives a null pointer and fails here, even if
        // normalizing left it alone.
        QVERIFY(SystemCatalogue::byDisplayName(name));
    }

    void prettifiesPickedPaths_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        QTest::newRow("exe") << "D:\\Games\\Lanternfall\\Lanternfall.exe" << "Lanternfall";
        // The extension goes, then both groups with the dot inside "[Rev.A]", and the remaining
        // underscore and dot turn into spaces.
        QTest::newRow("tags and dots") << "D:\\ROMs\\Moon_Hopper.Deluxe (Europe) [Rev.A].iso" << "Moon Hopper Deluxe";
        QTest::newRow("case kept") << "D:\\ROMs\\space_racer.z64" << "space racer";
        QTest::newRow("unmatched parenthesis stays") << "D:\\ROMs\\Game (beta.iso" << "Game (beta";
        // A square bracket is closed only by a square one, so "[beta)" is no group and stays.
        QTest::newRow("unmatched bracket stays") << "D:\\ROMs\\Game [beta).iso" << "Game [beta)";
        // A group runs from its opening parenthesis to the first closing one: "(b (c)" is cut, and
        // "d)" stays behind.
        QTest::newRow("groups do not nest") << "D:\\ROMs\\A (b (c) d) E.iso" << "A d) E";
        // Removing the group would leave an empty title, so the name without its extension is used
        // instead.
        QTest::newRow("only a group gives the raw name") << "E:\\Games\\(Demo).exe" << "(Demo)";
        // A folder is treated like a file: what follows the last dot, here "II", is dropped as an
        // extension.
        QTest::newRow("folder") << "E:\\PS3\\Tin.Orchard.II" << "Tin Orchard";
        QTest::newRow("trailing separator") << "E:\\PS3\\Tin Orchard\\" << "Tin Orchard";
        QTest::newRow("forward slashes") << "/home/me/roms/Sky_Fort.sfc" << "Sky Fort";
        QTest::newRow("mixed separators") << "D:\\ROMs/sub\\Sky Fort.sfc" << "Sky Fort";
        QTest::newRow("no dot") << "D:\\ROMs\\Sky Fort" << "Sky Fort";
        // A dot at the very start begins no extension, otherwise nothing would be left of the
        // name.
        QTest::newRow("dot-file") << "D:\\ROMs\\.hidden" << "hidden";
        QTest::newRow("whitespace runs") << "D:\\ROMs\\  A__B . c .iso" << "A B c";
        QTest::newRow("other white space") << QStringLiteral("A\u00A0\u3000B\tC\u180E.iso") << "A B C";
        QTest::newRow("groups first") << "/roms/[!] (U) Moon_Hopper [b1].nes" << "Moon Hopper";
        QTest::newRow("name only") << "Lanternfall.exe" << "Lanternfall";
        QTest::newRow("empty") << "" << "";
    }
    void prettifiesPickedPaths()
    {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QCOMPARE(prettifyTitle(path), expected);
    }
};

// The .moc include has to follow the class: Q_OBJECT in a .cpp file needs the generated
// meta-object code compiled into that same file.
QUELO_TEST(ConsoleNamesTest)
#include "ConsoleNamesTest.moc"
