#include "library/LaunchPlan.h"
#include "TestEnvironment.h"
#include "TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {
// Creates the parent folders, overwrites the file and returns the path, so a call can stand
// directly where a path is wanted. The default content "x" has neither a Windows nor a Linux
// program header; tests where the header matters pass their own.
QString makeFile(const QString &path, const QByteArray &content = "x")
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(content);
    file.close();
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    return path;
}
}

// What a game is started with, worked out from the game and the emulator setup, on real files.
class LaunchPlanTest : public QObject
{
    Q_OBJECT

    QString root;
    // Full paths, all reassigned by init() for each row.
    QString retroarch, mgba, wine, rom;
    QString nestopia, mesen, mgbaCore;

    // RetroArch is the one entry that carries cores, in the order given. Keep wine last: the
    // compatibility tool test takes it away with removeLast(). Mednafen must stay out, because one
    // refusal row relies on it not being installed and the playlist test appends it itself.
    EmulatorChoices installed(const QStringList &cores) const
    {
        EmulatorChoices choices;
        choices.installed = {{QStringLiteral("retroarch"), retroarch, {}, QStringLiteral("PATH"), cores},
                             {QStringLiteral("mgba"), mgba, {}, QStringLiteral("PATH"), {}},
                             {QStringLiteral("wine"), wine, {}, QStringLiteral("PATH"), {}}};
        return choices;
    }

    // Leaves emulator, executablePath, arguments and workingFolder unset, so a test adds just the
    // field it is about and the rest of the choice falls to EmulatorChoices.
    static Game::Fields emulated(const QString &console, const QString &romPath)
    {
        Game::Fields game;
        game.title = QStringLiteral("Game");
        game.console = console;
        game.type = GameType::emulation;
        game.romPath = romPath;
        return game;
    }

    // Empty for a Command. That makes it usable both as the failure message of a QVERIFY2 and as a
    // comparison that fails when a refusal was expected but a command came back.
    static QString statusOf(const LaunchPlan::Plan &plan)
    {
        const auto *refusal = std::get_if<LaunchPlan::Refusal>(&plan);
        return refusal ? refusal->status : QString();
    }

private slots:
    void init()
    {
        // Named after the test function, not the row, so rows of one test ask for the same folder
        // name. Rewriting every file below is what brings back a core that an earlier row removed.
        root = TestEnvironment::makeFolder(QStringLiteral("plan-") + QString::fromLatin1(QTest::currentTestFunction()));
        retroarch = makeFile(root + QStringLiteral("/bin/retroarch"));
        mgba = makeFile(root + QStringLiteral("/bin/mgba-qt"));
        wine = makeFile(root + QStringLiteral("/bin/wine"));
        nestopia = makeFile(root + QStringLiteral("/libretro/nestopia_libretro.so"));
        // Lies in another folder than the other two cores, so a choice between them has to work
        // across folders.
        mesen = makeFile(root + QStringLiteral("/cores/mesen_libretro.so"));
        mgbaCore = makeFile(root + QStringLiteral("/libretro/mgba_libretro.so"));
        // Spaces, a dollar sign and both kinds of quotes must reach the emulator untouched as one
        // argument; any splitting or expansion of the path would break the comparisons with rom.
        rom = makeFile(root + QStringLiteral("/roms/Metroid (USA) $1 \"q\" 'a'.nes"));
    }

    void retroArchLoadsThePreferredInstalledCore_data()
    {
        QTest::addColumn<QString>("console");
        QTest::addColumn<QStringList>("cores");  // by name, of those made in init()
        QTest::addColumn<QString>("core");
        QTest::newRow("the only NES core") << "Famicom" << QStringList{"nestopia", "mgba"} << "nestopia";
        // Nestopia is passed first yet Mesen is expected: the system's own order of preference
        // decides, not the order in which cores were found.
        QTest::newRow("the first of the NES list") << "Famicom" << QStringList{"nestopia", "mesen"} << "mesen";
        // The ROM still ends in .nes here, so the core follows the game's console and not the file
        // extension.
        QTest::newRow("Game Boy Advance") << "Game Boy Advance" << QStringList{"nestopia", "mgba"} << "mgba";
    }
    void retroArchLoadsThePreferredInstalledCore()
    {
        QFETCH(QString, console);
        QFETCH(QStringList, cores);
        QFETCH(QString, core);
        const QHash<QString, QString> files{{QStringLiteral("nestopia"), nestopia}, {QStringLiteral("mesen"), mesen},
                                            {QStringLiteral("mgba"), mgbaCore}};
        QStringList paths;
        for (const QString &name : cores)
            paths << files.value(name);
        EmulatorChoices choices = installed(paths);
        // Keyed by system id, while the game carries the console name "Game Boy Advance". The
        // Famicom rows are not touched by it.
        choices.systemChoices.insert(QStringLiteral("gba"), QStringLiteral("retroarch"));  // mGBA would come first
        Game::Fields game = emulated(console, rom);
        // The quoted part has to come out as the single argument /my cfg/ra.cfg, without its
        // quotes.
        game.arguments = QStringLiteral("--max-frames=60 --config \"/my cfg/ra.cfg\"");

        const auto plan = LaunchPlan::plan(game, choices);
        // QVERIFY2 leaves the test on a refusal and prints its status; without it std::get would
        // throw on the line below.
        QVERIFY2(std::holds_alternative<LaunchPlan::Command>(plan), qPrintable(statusOf(plan)));
        const auto command = std::get<LaunchPlan::Command>(plan);
        QCOMPARE(command.program, retroarch);
        QCOMPARE(command.name, QStringLiteral("RetroArch"));
        // The game's own arguments come first, then -L with the core, and the ROM last.
        QCOMPARE(command.arguments, (QStringList{"--max-frames=60", "--config", "/my cfg/ra.cfg", "-L", files.value(core), rom}));
        // The game sets no working folder, so the program's own folder is used.
        QCOMPARE(command.workingFolder, root + QStringLiteral("/bin"));
    }

    // The order of precedence, strongest first: the game's emulator or hand-picked program, the
    // system's choice, the program remembered for the console, then the first installed one that
    // suits. No row sets both an emulator and a hand-picked program.
    void theEmulatorComesFromTheGameThenTheSystem_data()
    {
        QTest::addColumn<QString>("gameEmulator");
        QTest::addColumn<QString>("gameProgram");
        QTest::addColumn<QString>("systemChoice");
        QTest::addColumn<bool>("remembered");
        QTest::addColumn<QString>("program");  // file name
        // Tells how the program is called: 3 is -L, core and ROM; 1 is the ROM alone; 2 is --rom
        // and ROM, from the user's own template.
        QTest::addColumn<int>("argumentCount");
        QTest::newRow("first installed of the system's list") << "" << "" << "" << false << "retroarch" << 3;
        QTest::newRow("the system's choice") << "" << "" << "mgba" << false << "mgba-qt" << 1;
        QTest::newRow("remembered for the console, ROM alone") << "" << "" << "" << true << "old-emu" << 1;
        QTest::newRow("the system's choice beats the remembered") << "" << "" << "mgba" << true << "mgba-qt" << 1;
        QTest::newRow("the game's own") << "mgba" << "" << "retroarch" << true << "mgba-qt" << 1;
        QTest::newRow("a program picked by hand") << "" << "old-emu" << "mgba" << false << "old-emu" << 1;
        // Picked as a bare path, yet recognised as RetroArch, so it gets -L and a core like the
        // installed entry, where old-emu gets just the ROM.
        QTest::newRow("a known program picked by hand") << "" << "retroarch" << "mgba" << false << "retroarch" << 3;
        QTest::newRow("the user's own") << "own:1" << "" << "" << false << "old-emu" << 2;
    }
    void theEmulatorComesFromTheGameThenTheSystem()
    {
        QFETCH(QString, gameEmulator);
        QFETCH(QString, gameProgram);
        QFETCH(QString, systemChoice);
        QFETCH(bool, remembered);
        QFETCH(QString, program);
        QFETCH(int, argumentCount);
        // Not among the installed emulators, so it can be reached only as remembered, hand-picked
        // or the user's own.
        const QString oldEmu = makeFile(root + QStringLiteral("/bin/old-emu"));
        EmulatorChoices choices = installed({nestopia});
        if (!systemChoice.isEmpty())
            choices.systemChoices.insert(QStringLiteral("nes"), systemChoice);
        // Remembered programs go by console name, "Famicom", whereas the system's choice above
        // goes by the id "nes".
        if (remembered)
            choices.remembered = {{QStringLiteral("Famicom"), oldEmu}};
        // Offered in every row but expected only where the game asks for own:1, so an own emulator
        // is not picked by itself.
        choices.own = {{QStringLiteral("own:1"), QStringLiteral("Mine"), oldEmu, {QStringLiteral("--rom"), QStringLiteral("{rom}")}}};
        Game::Fields game = emulated(QStringLiteral("Famicom"), rom);
        game.emulator = gameEmulator;
        if (!gameProgram.isEmpty())
            game.executablePath = root + QStringLiteral("/bin/") + gameProgram;

        const auto plan = LaunchPlan::plan(game, choices);
        QVERIFY2(std::holds_alternative<LaunchPlan::Command>(plan), qPrintable(statusOf(plan)));
        const auto command = std::get<LaunchPlan::Command>(plan);
        QCOMPARE(QFileInfo(command.program).fileName(), program);
        QCOMPARE(command.arguments.size(), argumentCount);
        QCOMPARE(command.arguments.last(), rom);
    }

    void aMissingPieceIsNamedAndNothingStarts_data()
    {
        QTest::addColumn<QString>("console");
        QTest::addColumn<QString>("emulator");
        QTest::addColumn<bool>("coreGone");
        QTest::addColumn<QString>("status");
        // Expected value of Refusal::emulatorGone. It is true where an emulator or core that could
        // be there is not, and false for an unknown id or a RetroArch without a core for the
        // system.
        QTest::addColumn<bool>("lookAgain");
        QTest::newRow("no core for the system") << "Sega Saturn" << "retroarch" << false << "No RetroArch core found for Sega Saturn"
                                                << false;
        QTest::newRow("core gone since it was found") << "Famicom" << "" << true << "RetroArch core not found: nestopia_libretro.so"
                                                      << true;
        // A known id is reported by its display name, while the unknown own:9 in the next row is
        // echoed as it stands.
        QTest::newRow("emulator not installed") << "Famicom" << "mednafen" << false << "Emulator not found: Mednafen" << true;
        QTest::newRow("unknown emulator id") << "Famicom" << "own:9" << false << "Emulator not found: own:9" << false;
        QTest::newRow("system without an installed emulator") << "PlayStation 3" << "" << false
                                                              << "No emulator found for PlayStation 3" << true;
    }
    void aMissingPieceIsNamedAndNothingStarts()
    {
        QFETCH(QString, console);
        QFETCH(QString, emulator);
        QFETCH(bool, coreGone);
        QFETCH(QString, status);
        QFETCH(bool, lookAgain);
        const EmulatorChoices choices = installed({nestopia});
        // The choices still list the core, so the plan has to check the file itself rather than
        // rely on what was found earlier.
        if (coreGone)
            QFile::remove(nestopia);
        Game::Fields game = emulated(console, rom);
        game.emulator = emulator;
        const auto plan = LaunchPlan::plan(game, choices);
        // Also guards the next line: a Command gives an empty status, which matches no row, so the
        // test ends here before std::get could throw.
        QCOMPARE(statusOf(plan), status);
        QCOMPARE(std::get<LaunchPlan::Refusal>(plan).emulatorGone, lookAgain);
    }

    // A game of several discs is its .m3u playlist: an emulator that reads it gets it as it is, any
    // other the playlist's first disc, from the playlist's folder unless written whole.
    void aPlaylistIsGivenWhereItIsReadElseItsFirstDisc_data()
    {
        QTest::addColumn<QString>("emulator");
        QTest::addColumn<QByteArray>("playlist");
        // A leading slash marks a path and anything else a status; the test body branches on that,
        // so a status must not begin with a slash.
        QTest::addColumn<QString>("started");  // below root, or the status of the refusal
        QTest::newRow("read by RetroArch") << "retroarch" << QByteArray("Quest (Disc 1).gba\nQuest (Disc 2).gba\n")
                                           << "/roms/Quest.m3u";
        QTest::newRow("mGBA gets the first disc") << "mgba" << QByteArray("Quest (Disc 1).gba\nQuest (Disc 2).gba\n")
                                                  << "/roms/Quest (Disc 1).gba";
        // The byte order mark must not hide the first comment, and the spaces and carriage return
        // around the name are trimmed, leaving "Quest (Disc 1).gba".
        QTest::newRow("after a mark, comments and blank lines")
            << "mgba" << QByteArray("\xEF\xBB\xBF#EXTM3U\r\n\r\n# disc one\r\n  Quest (Disc 1).gba  \r\nQuest (Disc 2).gba\r\n")
            << "/roms/Quest (Disc 1).gba";
        QTest::newRow("in a folder, written with backslashes") << "mgba" << QByteArray("discs\\Quest (Disc 1).gba\n")
                                                               << "/roms/discs/Quest (Disc 1).gba";
        QTest::newRow("a program picked by hand") << "" << QByteArray("Quest (Disc 1).gba\n") << "/roms/Quest (Disc 1).gba";
        QTest::newRow("read by Mednafen: names beside it") << "mednafen" << QByteArray("Quest (Disc 1).gba\nQuest (Disc 2).gba\n")
                                                           << "/roms/Quest.m3u";
        // The first entry is a plain name and only the second has a folder, so the whole playlist
        // has to be examined before it is handed to Mednafen.
        QTest::newRow("not read by Mednafen: paths") << "mednafen" << QByteArray("Quest (Disc 1).gba\ndiscs/Quest (Disc 1).gba\n")
                                                     << "/roms/Quest (Disc 1).gba";
        QTest::newRow("none listed") << "mgba" << QByteArray("#EXTM3U\n\n") << "No disc listed in Quest.m3u";
        // Disc 1 exists and is listed second, but it is not started in place of the missing first
        // disc.
        QTest::newRow("the first disc gone") << "mgba" << QByteArray("Quest (Disc 0).gba\nQuest (Disc 1).gba\n")
                                             << "ROM not found: Quest (Disc 0).gba";
    }
    void aPlaylistIsGivenWhereItIsReadElseItsFirstDisc()
    {
        QFETCH(QString, emulator);
        QFETCH(QByteArray, playlist);
        QFETCH(QString, started);
        makeFile(root + QStringLiteral("/roms/Quest (Disc 1).gba"));
        makeFile(root + QStringLiteral("/roms/Quest (Disc 2).gba"));
        // Same file name as the disc one folder up, so a plan that dropped the folder from the
        // entry would give a different, existing path and be noticed.
        makeFile(root + QStringLiteral("/roms/discs/Quest (Disc 1).gba"));
        Game::Fields game = emulated(QStringLiteral("Game Boy Advance"), makeFile(root + QStringLiteral("/roms/Quest.m3u"), playlist));
        game.emulator = emulator;
        // Stands for the hand-picked program row: with no emulator id, the executable path alone
        // says what to start.
        if (emulator.isEmpty())
            game.executablePath = makeFile(root + QStringLiteral("/bin/old-emu"));

        EmulatorChoices choices = installed({mgbaCore});
        choices.installed.append({QStringLiteral("mednafen"), makeFile(root + QStringLiteral("/bin/mednafen")), {}, QStringLiteral("PATH"), {}});
        const auto plan = LaunchPlan::plan(game, choices);
        if (!started.startsWith(QLatin1Char('/'))) {
            QCOMPARE(statusOf(plan), started);
            return;
        }
        QVERIFY2(std::holds_alternative<LaunchPlan::Command>(plan), qPrintable(statusOf(plan)));
        QCOMPARE(std::get<LaunchPlan::Command>(plan).arguments.last(), root + started);
    }

    void aWindowsProgramRunsThroughItsCompatibilityTool_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("gameTool");
        QTest::addColumn<bool>("wineInstalled");
        // Compared with the program's file name when there is a command and with the status when
        // there is a refusal.
        QTest::addColumn<QString>("program");  // file name, or the status
        QTest::newRow("Windows program") << QByteArray("MZ\x90") << "" << true << "wine";
        // The header decides, not the .exe ending, so this file is started directly. The literal
        // is split because E is a hex digit and would otherwise be read as part of the \x7f
        // escape.
        QTest::newRow("a Linux program named .exe") << QByteArray("\x7f" "ELF") << "" << true << "Lantern Fall.exe";
        QTest::newRow("no tool installed") << QByteArray("MZ") << "" << false << "Wine or Proton is needed to run Lantern Fall.exe";
        // Wine is installed here, yet it does not step in for the tool the game asks for.
        QTest::newRow("the game's tool gone") << QByteArray("MZ") << "umu" << true << "Compatibility tool not found: Proton (umu-run)";
    }
    void aWindowsProgramRunsThroughItsCompatibilityTool()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, gameTool);
        QFETCH(bool, wineInstalled);
        QFETCH(QString, program);
        const QString exe = makeFile(root + QStringLiteral("/Games/Lantern Fall/Lantern Fall.exe"), content);
        const QString saves = TestEnvironment::makeFolder(QStringLiteral("saves ") + QString::fromLatin1(QTest::currentDataTag()));
        EmulatorChoices choices = installed({});
        // Drops wine, the last entry of installed().
        if (!wineInstalled)
            choices.installed.removeLast();
        Game::Fields game;
        game.title = QStringLiteral("Lantern Fall");
        game.console = QStringLiteral("PC");
        game.executablePath = exe;
        game.arguments = QStringLiteral("-windowed \"two words\"");
        game.workingFolder = saves;
        game.compatibilityTool = gameTool;

        const auto plan = LaunchPlan::plan(game, choices);
        if (const auto *refusal = std::get_if<LaunchPlan::Refusal>(&plan)) {
            QCOMPARE(refusal->status, program);
            return;
        }
        const auto command = std::get<LaunchPlan::Command>(plan);
        QCOMPARE(QFileInfo(command.program).fileName(), program);
        const QStringList own{QStringLiteral("-windowed"), QStringLiteral("two words")};
        // Through Wine the .exe becomes the first argument, ahead of the game's own; started
        // directly it is the program itself and just "-windowed" and "two words" remain.
        QCOMPARE(command.arguments, program == QStringLiteral("wine") ? QStringList{exe} + own : own);
        // A folder set on the game wins over the program's folder.
        QCOMPARE(command.workingFolder, saves);
    }

    // The program exists and, with its ELF header, needs no compatibility tool, so empty choices
    // are enough and the working folder is the one thing left to refuse. The status gives its full
    // path, unlike the ROM and core messages, which give the file name.
    void aWorkingFolderThatIsGoneIsNamed()
    {
        Game::Fields game;
        game.executablePath = makeFile(root + QStringLiteral("/game"), "\x7f" "ELF");
        game.workingFolder = root + QStringLiteral("/gone");
        QCOMPARE(statusOf(LaunchPlan::plan(game, {})), QStringLiteral("Working folder not found: ") + root + QStringLiteral("/gone"));
    }
};

QUELO_TEST(LaunchPlanTest)
#include "LaunchPlanTest.moc"
