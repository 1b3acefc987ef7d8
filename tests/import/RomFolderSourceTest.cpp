#include "FolderFixture.h"
#include "import/RomFolderSource.h"
#include "TestRegistry.h"

#include <QTest>
#include <functional>
#include <thread>
#ifdef Q_OS_LINUX
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace {

// "relative/path -> Console" for each game, in the order found.
QStringList describe(const QList<FoundGame> &games, const QString &root)
{
    QStringList lines;
    for (const FoundGame &game : games)
        lines << QDir(root).relativeFilePath(game.location) + QStringLiteral(" -> ") + game.console;
    return lines;
}

QList<FoundGame> scan(const QString &root, const QString &console = RomFolderSource::detect)
{
    ScanControl control;
    return RomFolderSource(root, console).findGames(control);
}

#ifdef Q_OS_LINUX
// Runs work on a thread of its own that cannot pass over file permissions, even as root:
// capabilities belong to a thread, so the rest of the test process keeps them.
void withoutPermissionOverride(const std::function<void()> &work)
{
    std::thread thread([&work] {
        if (geteuid() == 0) {
            __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
            __user_cap_data_struct data[2] = {};
            syscall(SYS_capget, &header, data);
            for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
                data[0].effective &= ~(1u << capability);
                data[0].permitted &= ~(1u << capability);
            }
            syscall(SYS_capset, &header, data);
        }
        work();
    });
    thread.join();
}
#endif

}

class RomFolderSourceTest : public QObject
{
    Q_OBJECT

private slots:
    void findsEachGameOnce_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("console");
        QTest::addColumn<QStringList>("expected");
        const QString detect = RomFolderSource::detect;

        QTest::newRow("extensions of one console settle it; other files are no games")
            << QStringList{"Moon Hopper (Europe).gba", "Star.SFC", "readme.txt", "cover.png", "Moon Hopper.sav"} << detect
            << QStringList{"Moon Hopper (Europe).gba -> Game Boy Advance", "Star.SFC -> Super Famicom"};
        QTest::newRow("folder names settle shared extensions")
            << QStringList{"ps2/Racer.iso", "SNES/Star.zip", "Sega Saturn/Disc.chd", "misc/Thing.iso", "Thing.7z"} << detect
            << QStringList{"SNES/Star.zip -> Super Famicom", "Sega Saturn/Disc.chd -> Sega Saturn", "Thing.7z -> Unknown",
                   "misc/Thing.iso -> Unknown", "ps2/Racer.iso -> PlayStation 2"};
        QTest::newRow("the nearest console folder wins; an extension beats them all")
            << QStringList{"gba/hacks/psx/Odd.iso", "gba/hacks/Mod.zip", "gba/hacks/Cart.nes"} << detect
            << QStringList{"gba/hacks/Cart.nes -> Famicom", "gba/hacks/Mod.zip -> Game Boy Advance", "gba/hacks/psx/Odd.iso -> PlayStation"};
        QTest::newRow("a typed console names every game")
            << QStringList{"Star.sfc", "Racer.iso", "Cart.nes", "notes.txt"} << "snes"
            << QStringList{"Cart.nes -> Super Famicom", "Racer.iso -> Super Famicom", "Star.sfc -> Super Famicom"};
        QTest::newRow("cue: its bins are no games")
            << QStringList{"psx/Saga (Disc 1).cue <<< FILE \"Saga (Disc 1) (Track 1).bin\" BINARY\n  TRACK 01 MODE2/2352\n"
                           "FILE \"Saga (Disc 1) (Track 2).bin\" BINARY\n",
                   "psx/Saga (Disc 1) (Track 1).bin", "psx/Saga (Disc 1) (Track 2).bin", "psx/Loose.bin",
                   "psx/Short.cue <<< file short.bin binary", "psx/short.bin"}
            << detect << QStringList{"psx/Loose.bin -> PlayStation", "psx/Saga (Disc 1).cue -> PlayStation", "psx/Short.cue -> PlayStation"};
        QTest::newRow("cue written elsewhere: file names only, any case, CRLF")
            << QStringList{"saturn/Quest.cue <<< FILE \"C:\\Rips\\QUEST (TRACK 1).BIN\" BINARY\r\nFILE \"Quest (Track 2).bin\" BINARY\r\n",
                   "saturn/Quest (Track 1).bin", "saturn/Quest (Track 2).bin"}
            << detect << QStringList{"saturn/Quest.cue -> Sega Saturn"};
        QTest::newRow("gdi: its tracks are no games")
            << QStringList{"Shenmoo.gdi <<< 3\n1 0 4 2352 track01.bin 0\n2 756 0 2352 \"track 02.raw\" 0\n3 45000 4 2352 track03.bin 0\n",
                   "track01.bin", "track 02.raw", "track03.bin"}
            << detect << QStringList{"Shenmoo.gdi -> Sega Dreamcast"};
        QTest::newRow("m3u: its discs (and their bins) are no games, wherever they are")
            << QStringList{"psx/Saga.m3u <<< #EXTM3U\n.discs/Saga (Disc 1).cue\n.discs\\Saga (Disc 2).chd\n",
                   "psx/.discs/Saga (Disc 1).cue <<< FILE \"Saga (Disc 1).bin\" BINARY", "psx/.discs/Saga (Disc 1).bin",
                   "psx/.discs/Saga (Disc 2).chd", "psx/.discs/Extra.chd"}
            << detect << QStringList{"psx/.discs/Extra.chd -> PlayStation", "psx/Saga.m3u -> PlayStation"};
        QTest::newRow("m3u with a byte-order mark")
            << QStringList{"ps2/Duo.m3u <<< \xef\xbb\xbf" "Duo 1.iso\nDuo 2.iso", "ps2/Duo 1.iso", "ps2/Duo 2.iso"}
            << detect << QStringList{"ps2/Duo.m3u -> PlayStation 2"};
        QTest::newRow("PS3 game folders, found by their layout, are one game each")
            << QStringList{"ps3/Moon Hopper [BLUS00001]/PS3_GAME/USRDIR/EBOOT.BIN", "ps3/Moon Hopper [BLUS00001]/PS3_GAME/PARAM.SFO",
                   "ps3/Moon Hopper [BLUS00001]/PS3_GAME/USRDIR/data.iso", "games/Racer/USRDIR/EBOOT.BIN",
                   "games/Racer/USRDIR/movie.pkg", "games/Flat/EBOOT.BIN", "games/Flat/Extra.gba", "ps3/Loose.iso",
                   "games/Demo/USRDIR/other.iso"}
            << detect
            << QStringList{"games/Demo/USRDIR/other.iso -> Unknown", "games/Flat -> PlayStation 3", "games/Racer -> PlayStation 3",
                   "ps3/Loose.iso -> PlayStation 3", "ps3/Moon Hopper [BLUS00001] -> PlayStation 3"};
        // Collections as players keep them.
        QTest::newRow("the common layout: folder names of the popular front ends")
            << QStringList{"roms/nes/Dr. Mario (World).zip", "roms/c64/Boulder Dash (Europe).d64", "roms/c64/Impossible Mission.zip",
                   "roms/neogeo/mslug.zip", "roms/neogeo/neogeo.zip", "roms/gc/Metroid Prime (USA).iso",
                   "roms/gc/Wind Waker (USA).gcz", "roms/gc/Pikmin (USA).rvz", "roms/wii/Mario Kart Wii (USA).rvz",
                   "roms/nds/Mario Kart DS (USA).zip", "roms/ngpc/Sonic Pocket Adventure (World).zip",
                   "roms/mastersystem/Alex Kidd in Miracle World (USA).sms", "roms/pcengine/Bonk's Adventure (USA).pce",
                   "roms/atari2600/Pitfall! (USA).a26", "roms/mame/pacman.zip", "roms/mame/chd/area51/area51.chd",
                   "roms/fbneo/sf2.zip", "roms/psp/Patapon (USA).cso", "roms/genesis/Sonic the Hedgehog (USA, Europe).md",
                   "roms/gba/Metroid Fusion (USA).gba", "roms/gba/Metroid Fusion (USA).sav", "roms/gba/Metroid Fusion (USA).png",
                   "roms/gba/readme.txt", "roms/gba/info.nfo", "roms/gba/box.jpg", "roms/gbc/Link's Awakening DX (USA).zip"}
            << detect
            << QStringList{"roms/atari2600/Pitfall! (USA).a26 -> Atari 2600", "roms/c64/Boulder Dash (Europe).d64 -> Commodore 64",
                   "roms/c64/Impossible Mission.zip -> Commodore 64", "roms/fbneo/sf2.zip -> FinalBurn Neo",
                   "roms/gba/Metroid Fusion (USA).gba -> Game Boy Advance",
                   "roms/gbc/Link's Awakening DX (USA).zip -> Gameboy Color", "roms/gc/Metroid Prime (USA).iso -> Nintendo GameCube",
                   "roms/gc/Pikmin (USA).rvz -> Nintendo GameCube", "roms/gc/Wind Waker (USA).gcz -> Nintendo GameCube",
                   "roms/genesis/Sonic the Hedgehog (USA, Europe).md -> Sega Mega Drive", "roms/mame/pacman.zip -> Arcade",
                   "roms/mastersystem/Alex Kidd in Miracle World (USA).sms -> Sega Master System",
                   "roms/nds/Mario Kart DS (USA).zip -> Nintendo DS", "roms/neogeo/mslug.zip -> SNK Neo Geo",
                   "roms/nes/Dr. Mario (World).zip -> Famicom",
                   "roms/ngpc/Sonic Pocket Adventure (World).zip -> SNK Neo Geo Pocket Color",
                   "roms/pcengine/Bonk's Adventure (USA).pce -> PC Engine", "roms/psp/Patapon (USA).cso -> PlayStation Portable",
                   "roms/wii/Mario Kart Wii (USA).rvz -> Nintendo Wii"};
        QTest::newRow("No-Intro and Redump set folders, at any depth")
            << QStringList{"sets/No-Intro/Nintendo - Super Nintendo Entertainment System (20240101-000000)/Star Fox (USA).zip",
                   "sets/Redump/Sony - PlayStation (2024)/extras/Tekken (USA).chd",
                   "sets/No-Intro/Nintendo - Nintendo Entertainment System (Headered)/Metroid (USA).zip",
                   "sets/Commodore 64 (PAL)/Paradroid.zip", "sets/My PS2 ISOs/Okami (USA).iso"}
            << detect
            << QStringList{"sets/Commodore 64 (PAL)/Paradroid.zip -> Commodore 64",
                   "sets/My PS2 ISOs/Okami (USA).iso -> PlayStation 2",
                   "sets/No-Intro/Nintendo - Nintendo Entertainment System (Headered)/Metroid (USA).zip -> Famicom",
                   "sets/No-Intro/Nintendo - Super Nintendo Entertainment System (20240101-000000)/Star Fox (USA).zip -> Super Famicom",
                   "sets/Redump/Sony - PlayStation (2024)/extras/Tekken (USA).chd -> PlayStation"};
        QTest::newRow("inside a system's folder, game folders named like another system stay in it")
            << QStringList{"psx/Vitality Quest/Vitality Quest.chd", "psx/Saturn Days (USA).chd", "ps2/gba/Odd.iso"}
            << detect
            << QStringList{"ps2/gba/Odd.iso -> Game Boy Advance", "psx/Saturn Days (USA).chd -> PlayStation",
                   "psx/Vitality Quest/Vitality Quest.chd -> PlayStation"};
        QTest::newRow("a typed console takes every extension of its system")
            << QStringList{"Alex Kidd.sms", "Bonk.pce", "Pitfall.a26", "Boulder Dash.d64", "notes.txt"} << "Master System"
            << QStringList{"Alex Kidd.sms -> Sega Master System", "Bonk.pce -> Sega Master System",
                   "Boulder Dash.d64 -> Sega Master System", "Pitfall.a26 -> Sega Master System"};
        QTest::newRow("discs of one title without a playlist are one game; regions stay apart")
            << QStringList{"psx/Final Fantasy VII (USA) (Disc 2).chd", "psx/Final Fantasy VII (USA) (Disc 1).chd",
                   "psx/Final Fantasy VII (USA) (Disc 3).chd", "psx/Final Fantasy VII (Europe) (Disc 1).chd",
                   "psx/Final Fantasy VII (Europe) (Disc 2).chd", "psx/other/Final Fantasy VII (USA) (Disc 4).chd",
                   "psx/Riven (USA) (Disc 1 of 5).cue <<< FILE \"Riven 1.bin\" BINARY", "psx/Riven 1.bin",
                   "psx/Riven (USA) (Disc 2 of 5).cue <<< FILE \"Riven 2.bin\" BINARY", "psx/Riven 2.bin"}
            << detect
            << QStringList{"psx/Final Fantasy VII (Europe) (Disc 1).chd -> PlayStation",
                   "psx/Final Fantasy VII (USA) (Disc 1).chd -> PlayStation", "psx/Riven (USA) (Disc 1 of 5).cue -> PlayStation",
                   "psx/other/Final Fantasy VII (USA) (Disc 4).chd -> PlayStation"};
        QTest::newRow("a Switch base with its update and DLC is the base")
            << QStringList{"switch/Celeste [01002B30028F6000][v0].nsp", "switch/Celeste [01002B30028F6800][v393216] [UPD].nsp",
                   "switch/Celeste - Farewell [01002B30028F7001][v0] [DLC].nsp", "switch/Hades [0100535012974000][v0].xci",
                   "switch/Hades [0100535012974800][v131072].nsp"}
            << detect
            << QStringList{"switch/Celeste [01002B30028F6000][v0].nsp -> Nintendo Switch",
                   "switch/Hades [0100535012974000][v0].xci -> Nintendo Switch"};
        QTest::newRow("a .cue and a .gdi of one game are one game")
            << QStringList{"dc/Crazy Taxi (USA).gdi <<< 1\n1 0 4 2352 track01.bin 0\n", "dc/Crazy Taxi (USA).cue <<< FILE \"track01.bin\" BINARY",
                   "dc/track01.bin", "saturn/Nights (USA).cue <<< FILE \"Nights (USA).bin\" BINARY", "saturn/Nights (USA).bin"}
            << detect << QStringList{"dc/Crazy Taxi (USA).gdi -> Sega Dreamcast", "saturn/Nights (USA).cue -> Sega Saturn"};
        QTest::newRow("BIOS images and macOS ._ files are no games")
            << QStringList{"gba/gba_bios.bin", "gba/[BIOS] Game Boy Advance (World).gba", "gba/._Metroid Fusion (USA).gba",
                   "gba/Metroid Fusion (USA).gba", "psx/SCPH1001.BIN", "psx/scph5501.bin", "dc/dc_boot.bin",
                   "pcengine/syscard3.pce", "psx/._Tekken (USA).chd"}
            << detect << QStringList{"gba/Metroid Fusion (USA).gba -> Game Boy Advance"};
        QTest::newRow("unpacked games take their folder: Wii U, PS3 folders and files")
            << QStringList{"wiiu/Super Mario 3D World [0005000010145D00]/code/RedCarpet.rpx",
                   "wiiu/Super Mario 3D World [0005000010145D00]/content/data.pack",
                   "wiiu/Super Mario 3D World [0005000010145D00]/meta/meta.xml", "wiiu/Loose.rpx", "ps3/Journey.ps3/",
                   "ps3/Flower.ps3/PS3_GAME/USRDIR/EBOOT.BIN", "ps3/Puppeteer.ps3"}
            << detect
            << QStringList{"ps3/Flower.ps3 -> PlayStation 3", "ps3/Journey.ps3 -> PlayStation 3", "ps3/Puppeteer.ps3 -> PlayStation 3",
                   "wiiu/Loose.rpx -> Nintendo Wii U", "wiiu/Super Mario 3D World [0005000010145D00] -> Nintendo Wii U"};
        QTest::newRow("link cycles are walked once")
            << QStringList{"a/Cart.nes", "a/loop -> ..", "a/self -> .", "a/b/up -> ../..", "a/b/Star.sfc", "a/gone -> ../missing"}
            << detect << QStringList{"a/Cart.nes -> Famicom", "a/b/Star.sfc -> Super Famicom"};
        QTest::newRow("non-ASCII names")
            << QStringList{QStringLiteral("Nintendo DS/Ōkami Dén (Japan).nds"), QStringLiteral("日本/Ｘ.gb")} << detect
            << QStringList{QStringLiteral("Nintendo DS/Ōkami Dén (Japan).nds -> Nintendo DS"), QStringLiteral("日本/Ｘ.gb -> Gameboy")};
    }
    void findsEachGameOnce()
    {
        QFETCH(QStringList, entries);
        QFETCH(QString, console);
        QFETCH(QStringList, expected);
        static int row = 0;  // folder names that name no console
        const QString root = FolderFixture::build(QStringLiteral("roms/case%1").arg(++row), entries);
        QCOMPARE(describe(scan(root, console), root), expected);
    }

    void pickedFolderNamedForAConsole()
    {
        const QString root = FolderFixture::build(QStringLiteral("named/Sega Mega Drive"), {"Sonar.bin", "hacks/Sonar II.bin"});
        QCOMPARE(describe(scan(root), root),
            (QStringList{"Sonar.bin -> Sega Mega Drive", "hacks/Sonar II.bin -> Sega Mega Drive"}));
    }

    void gameFieldsForTheDialog()
    {
        const QString root = FolderFixture::build(QStringLiteral("fields"), {"snes/Moon_Hopper.Deluxe (Europe) [Rev.A].sfc", "ps3/Racer [BLES1]/USRDIR/EBOOT.BIN"});
        const QList<FoundGame> games = scan(root);
        QCOMPARE(games.size(), 2);
        const FoundGame &racer = games.at(0);
        QCOMPARE(racer.title, QStringLiteral("Racer"));
        QCOMPARE(racer.romPath, QDir::toNativeSeparators(root + QStringLiteral("/ps3/Racer [BLES1]")));
        const FoundGame &moon = games.at(1);
        QCOMPARE(moon.title, QStringLiteral("Moon Hopper Deluxe"));
        QCOMPARE(moon.variant, QStringLiteral("Europe, Rev.A"));
        QVERIFY(moon.discs.isEmpty());
        QCOMPARE(moon.console, QStringLiteral("Super Famicom"));
        QCOMPARE(moon.type, GameType::emulation);
        const QString file = QDir::toNativeSeparators(root + QStringLiteral("/snes/Moon_Hopper.Deluxe (Europe) [Rev.A].sfc"));
        QCOMPARE(moon.romPath, file);
        QCOMPARE(moon.location, file);
        QCOMPARE(moon.sourceId, file);
        QCOMPARE(moon.source, QStringLiteral("rom"));
        QVERIFY(moon.launchUrl.isEmpty() && moon.installDir.isEmpty() && moon.imagePath.isEmpty());
    }

    // What the preview and the library show of a found game: its set's title, its tags, its discs.
    void titlesTagsAndDiscs()
    {
        const QString root = FolderFixture::build(QStringLiteral("titles"), {
            "snes/Legend of Zelda, The - A Link to the Past (USA).sfc", "nes/Super Mario Bros. 3 (USA) (Rev 1).nes",
            "nes/Super Mario Bros. 3 (Europe).nes", "psx/Final Fantasy VII (USA) (Disc 2).chd",
            "psx/Final Fantasy VII (USA) (Disc 1).chd", "wiiu/Super Mario 3D World [0005000010145D00]/code/RedCarpet.rpx",
            "ps3/Journey (USA).ps3/"});
        QStringList seen;
        for (const FoundGame &game : scan(root)) {
            QStringList discs;
            for (const QString &disc : game.discs)
                discs << QDir(root).relativeFilePath(QDir::fromNativeSeparators(disc));
            seen << game.title + QStringLiteral(" | ") + game.variant + QStringLiteral(" | ") + discs.join(u',');
        }
        QCOMPARE(seen, (QStringList{"Super Mario Bros. 3 | Europe | ", "Super Mario Bros. 3 | USA, Rev 1 | ",
                                    "Journey | USA | ",
                                    "Final Fantasy VII | USA | psx/Final Fantasy VII (USA) (Disc 1).chd,psx/Final Fantasy VII (USA) (Disc 2).chd",
                                    "The Legend of Zelda - A Link to the Past | USA | ", "Super Mario 3D World |  | "}));
    }

    void linkedFolderOutsideIsWalked()
    {
        const QString outside = FolderFixture::build(QStringLiteral("outside"), {"Cart.nes"});
        const QString root = FolderFixture::build(QStringLiteral("linking"), {"Star.sfc"});
        QVERIFY(QFile::link(outside, root + QStringLiteral("/famicom")));
        QCOMPARE(describe(scan(root), root), (QStringList{"Star.sfc -> Super Famicom", "famicom/Cart.nes -> Famicom"}));
    }

    void missingFolder()
    {
        const QString gone = TestEnvironment::root() + QStringLiteral("/no such folder");
        RomFolderSource source(gone, RomFolderSource::detect);
        QCOMPARE(source.name(), QStringLiteral("ROM Folder"));
        QCOMPARE(source.unavailableReason(), QStringLiteral("Folder not found"));
        ScanControl control;
        QVERIFY(source.findGames(control).isEmpty());
        QCOMPARE(RomFolderSource(TestEnvironment::root(), QString()).unavailableReason(), QString());
    }

#ifdef Q_OS_LINUX
    void unreadableFolderIsSkippedWithOneLine()
    {
        const QString root = FolderFixture::build(QStringLiteral("locked"), {"open/Cart.nes", "shut/Star.sfc", "shut/deeper/x.gb"});
        const QString shut = root + QStringLiteral("/shut");
        QVERIFY(QFile::setPermissions(shut, {}));
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("ROM folder skipped: cannot read ") + shut));
        QList<FoundGame> games;
        withoutPermissionOverride([&] { games = scan(root); });
        QFile::setPermissions(shut, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(describe(games, root), QStringList{"open/Cart.nes -> Famicom"});
    }
#endif

    void countsWhatItLooksAt()
    {
        const QString root = FolderFixture::build(QStringLiteral("counted"), {"a/1.nes", "a/2.txt", "b/", "3.gb"});
        ScanControl control;
        QCOMPARE(RomFolderSource(root, RomFolderSource::detect).findGames(control).size(), 2);
        QCOMPARE(control.itemsSeen.load(), 5);  // a, a/1.nes, a/2.txt, b, 3.gb
    }

    void cancelledScanStops()
    {
        QStringList entries;
        for (int folder = 0; folder < 10; ++folder) {
            for (int file = 0; file < 1000; ++file)
                entries << QStringLiteral("f%1/game %2.nes").arg(folder).arg(file);
        }
        const QString root = FolderFixture::build(QStringLiteral("big"), entries);
        const int total = 10 + 10000;

        ScanControl before;
        before.cancelled = true;
        QVERIFY(RomFolderSource(root, RomFolderSource::detect).findGames(before).isEmpty());
        QCOMPARE(before.itemsSeen.load(), 0);

        ScanControl during;
        std::thread canceller([&during] {
            while (during.itemsSeen.load() == 0)
                std::this_thread::yield();
            during.cancelled = true;
        });
        RomFolderSource(root, RomFolderSource::detect).findGames(during);
        canceller.join();
        QVERIFY2(during.itemsSeen.load() < total, qPrintable(QString::number(during.itemsSeen.load())));
    }
};

QUELO_TEST(RomFolderSourceTest)
#include "RomFolderSourceTest.moc"
