/*
 * Checks how RomNames::parse splits a ROM's file name into a title, a variant text and a disc
 * number, and how it marks firmware images and Switch updates or DLC. A test with a _data slot
 * runs once per row: QFETCH takes the input from the row, and QTEST compares a parsed field with
 * the column it names. The names alone are the input, so the tests create no files. Folder names
 * go through the same parser with its second argument set to false.
 */
#include "import/RomNames.h"
#include "TestRegistry.h"

#include <QTest>

// File names as the No-Intro and Redump sets, GoodTools and scene releases write them.
class RomNamesTest : public QObject
{
    Q_OBJECT

private slots:
    void titlesAndTags_data()
    {
        // The names given here must match those in QFETCH and QTEST exactly, since Qt looks
        // columns up by text at run time. A plain string literal in a row is stored as a QString
        // and so fits these columns.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<int>("disc");
        // The punctuation a set name carries stays.
        QTest::newRow("Dr. Mario") << "Dr. Mario (World).nes" << "Dr. Mario" << "World" << 0;
        QTest::newRow("Super Mario Bros.") << "Super Mario Bros. (World).nes" << "Super Mario Bros." << "World" << 0;
        // A comma alone does not mark an article: "Inc." stands just where "The" would stand
        // before " - ", yet it must not move to the front.
        QTest::newRow("WarioWare, Inc.") << "WarioWare, Inc. - Mega Microgame$! (USA).gba" << "WarioWare, Inc. - Mega Microgame$!"
                                         << "USA" << 0;
        QTest::newRow("Pokemon with its accent") << QStringLiteral("Pokémon - Emerald Version (USA, Europe).gba")
                                                 << QStringLiteral("Pokémon - Emerald Version") << "USA, Europe" << 0;
        // Articles come to the front.
        QTest::newRow("The") << "Legend of Zelda, The - A Link to the Past (USA).sfc"
                             << "The Legend of Zelda - A Link to the Past" << "USA" << 0;
        QTest::newRow("The, no subtitle") << "Legend of Zelda, The (USA) (Rev 1).nes" << "The Legend of Zelda" << "USA, Rev 1" << 0;
        QTest::newRow("A") << "Boy and His Blob, A - Trouble on Blobolonia (USA).nes" << "A Boy and His Blob - Trouble on Blobolonia"
                           << "USA" << 0;
        QTest::newRow("An") << "American Tail, An - Fievel Goes West (USA).sfc" << "An American Tail - Fievel Goes West" << "USA" << 0;
        QTest::newRow("German Die") << "Siedler, Die (Germany).adf" << "Die Siedler" << "Germany" << 0;
        // An elided article joins the title without a space, unlike "Die" or "El".
        QTest::newRow("French L'") << "Aventure, L' (France).dsk" << "L'Aventure" << "France" << 0;
        QTest::newRow("Spanish El") << "Tesoro, El (Spain).tzx" << "El Tesoro" << "Spain" << 0;
        QTest::newRow("Italian Il") << "Mistero, Il (Italy).d64" << "Il Mistero" << "Italy" << 0;
        QTest::newRow("an article inside is kept") << "Ghosts, The and Goblins.nes" << "Ghosts, The and Goblins" << "" << 0;
        // Region, revision, version and status tell copies apart.
        QTest::newRow("Rev 1") << "Super Mario Bros. 3 (USA) (Rev 1).nes" << "Super Mario Bros. 3" << "USA, Rev 1" << 0;
        // One tag may hold several regions. Its text is kept whole and the next kept tag follows
        // after ", ", so "(USA, Europe)" and "(Rev A)" give "USA, Europe, Rev A".
        QTest::newRow("Rev A") << "Sonic the Hedgehog (USA, Europe) (Rev A).md" << "Sonic the Hedgehog" << "USA, Europe, Rev A" << 0;
        QTest::newRow("version") << "Metroid Prime (USA) (v1.01).rvz" << "Metroid Prime" << "USA, v1.01" << 0;
        QTest::newRow("Beta") << "Star Fox 2 (Japan) (Beta).sfc" << "Star Fox 2" << "Japan, Beta" << 0;
        QTest::newRow("Proto with a date dropped") << "Sonic Crackers (Japan) (Proto) (1994-04-03).md" << "Sonic Crackers"
                                                   << "Japan, Proto" << 0;
        QTest::newRow("Hack") << "Super Mario World (USA) (Hack).sfc" << "Super Mario World" << "USA, Hack" << 0;
        QTest::newRow("languages dropped") << "Tintin in Tibet (Europe) (En,Fr,De,Es,It,Nl,Sv).gb" << "Tintin in Tibet" << "Europe" << 0;
        QTest::newRow("Unl") << "Action 52 (USA) (Unl).nes" << "Action 52" << "USA, Unl" << 0;
        // Short codes are spelled out, so that "(U) [h1]" gives the same variant as "(USA)
        // (Hack)".
        QTest::newRow("GoodTools region and hack") << "Super Mario Bros 3 (U) [h1].nes" << "Super Mario Bros 3" << "USA, Hack" << 0;
        QTest::newRow("GoodTools verified") << "Zelda II - The Adventure of Link (E) [!].nes" << "Zelda II - The Adventure of Link"
                                            << "Europe" << 0;
        QTest::newRow("GoodTools translation") << "Mother 3 (J) [T+Eng1.2].gba" << "Mother 3" << "Japan, Translation" << 0;
        // Discs.
        QTest::newRow("Disc 1") << "Final Fantasy VII (USA) (Disc 1).chd" << "Final Fantasy VII" << "USA" << 1;
        QTest::newRow("Disc 3 of 4") << "Riven (Europe) (Disc 3 of 5).cue" << "Riven" << "Europe" << 3;
        // The disc number needs neither a space nor the word "Disc". It goes to its own field and
        // stays out of the variant, so discs of one game share title and variant.
        QTest::newRow("CD2") << "Policenauts (Japan) (CD2).chd" << "Policenauts" << "Japan" << 2;
        // Serials and ids drop out.
        QTest::newRow("Redump serial") << "Gran Turismo (USA) [SCUS-94194].chd" << "Gran Turismo" << "USA" << 0;
        // Both brackets go, the version "[v0]" included, whereas "(v1.01)" in parentheses above is
        // kept.
        QTest::newRow("Switch base") << "Celeste [01002B30028F6000][v0].nsp" << "Celeste" << "" << 0;
        // Scene names put dots or underscores between words.
        QTest::newRow("scene dots") << "Super.Mario.Bros.nes" << "Super Mario Bros" << "" << 0;
        QTest::newRow("underscores") << "Moon_Hopper (Europe).gba" << "Moon Hopper" << "Europe" << 0;
        // With nothing in front of the tags, the title falls back to the tag text rather than
        // ending up empty, and the variant is still filled.
        QTest::newRow("only tags") << "(Demo).nes" << "(Demo)" << "Demo" << 0;
    }
    void titlesAndTags()
    {
        QFETCH(QString, file);
        const RomNames::Name name = RomNames::parse(file);
        QTEST(name.title, "title");
        QTEST(name.variant, "variant");
        QTEST(name.disc, "disc");
        // Holds for every row above, so a new row for firmware or a Switch update belongs in
        // filesThatAreNoGames_data instead.
        QVERIFY(!name.isBios);
        QVERIFY(!name.isSwitchExtra);
    }

    void filesThatAreNoGames_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("bios");
        QTest::addColumn<bool>("switchExtra");
        QTest::newRow("[BIOS]") << "[BIOS] Game Boy Advance (World).gba" << true << false;
        QTest::newRow("[BIOS] at the end") << "PlayStation (USA) (v3.0) [BIOS].bin" << true << false;
        // Firmware is also known by bare file names without a [BIOS] tag, and the next row shows
        // that letter case does not matter.
        QTest::newRow("scph1001") << "SCPH1001.BIN" << true << false;
        QTest::newRow("scph5501") << "scph5501.bin" << true << false;
        QTest::newRow("gba_bios") << "gba_bios.bin" << true << false;
        QTest::newRow("bios7") << "bios7.bin" << true << false;
        QTest::newRow("dc_boot") << "dc_boot.bin" << true << false;
        QTest::newRow("neogeo.zip") << "neogeo.zip" << true << false;
        QTest::newRow("syscard3") << "syscard3.pce" << true << false;
        QTest::newRow("kickstart") << "kick34005.rom" << true << false;
        // Guards against a plain prefix match: "bios7" is firmware, "Bioshock" is a game.
        QTest::newRow("a game whose name starts with bios") << "Bioshock (USA).iso" << false << false;
        QTest::newRow("Switch update") << "Celeste [01002B30028F6800][v393216] [UPD].nsp" << false << true;
        // Without the [UPD] tag only the id can tell: it ends in 6800, where the base game's id in
        // the last row ends in 6000.
        QTest::newRow("Switch update by its id") << "Celeste [01002B30028F6800][v393216].nsp" << false << true;
        QTest::newRow("Switch DLC") << "Hades - Bonus [01005E5013862001][v0] (DLC).nsp" << false << true;
        QTest::newRow("Switch base") << "Celeste [01002B30028F6000][v0].nsp" << false << false;
    }
    void filesThatAreNoGames()
    {
        QFETCH(QString, file);
        const RomNames::Name name = RomNames::parse(file);
        QTEST(name.isBios, "bios");
        QTEST(name.isSwitchExtra, "switchExtra");
    }

    // A folder has no extension, so the text after its last dot belongs to the title: cutting it
    // would turn "Dr. Kawashima" into "Dr". Ids in brackets are still dropped.
    void folderNamesKeepTheirDots()
    {
        QCOMPARE(RomNames::parse(QStringLiteral("Super Mario 3D World [0005000010145D00]"), false).title,
                 QStringLiteral("Super Mario 3D World"));
        QCOMPARE(RomNames::parse(QStringLiteral("Dr. Kawashima"), false).title, QStringLiteral("Dr. Kawashima"));
    }
};

// Q_OBJECT in a source file needs the .moc include below, or the class's meta-object stays
// undefined.
QUELO_TEST(RomNamesTest)
#include "RomNamesTest.moc"
