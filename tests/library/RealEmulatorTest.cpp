/*
 * Builds a tiny NES ROM, adds it through the real window and plays it with the installed
 * RetroArch. The one-time setup leaves a scratch folder and a RetroArch configuration in the two
 * fields, and the test types that configuration's path into the game's arguments. The emulator
 * search has to finish before the window is used, as the game relies on the system's choice of
 * emulator. Proof of the run comes from two logs: the program's own, with the command line, and
 * the game output, with what RetroArch says it loaded.
 */
#include "model/ArgumentTemplate.h"
#include "model/DataService.h"
#include "model/EmulatorSetup.h"
#include "FakeFileDialogs.h"
#include "model/Game.h"
#include "platform/Paths.h"
#include "shell/QueloShellState.h"
#include "FixtureFiles.h"
#include "TestEnvironment.h"
#include "TestRegistry.h"
#include "UiHarness.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

namespace {
// A valid iNES image: one 16 KB program bank whose reset (and every other) vector points at a
// jump to itself, and one empty 8 KB picture bank.
QByteArray loopingNesRom()
{
    // The length is given because the header is binary: four bytes of signature, then the counts
    // of program and picture banks. The ten zeros after it fill the header to 16 bytes.
    QByteArray rom("NES\x1a\x01\x01", 6);
    rom.append(10, '\0');
    QByteArray program(16384, '\0');
    program[0] = char(0x4C);  // JMP $C000
    program[1] = char(0x00);
    program[2] = char(0xC0);
    // The processor reads its three vectors at $FFFA, $FFFC and $FFFE. The bank is seen from
    // $C000, so $FFFC is offset 0xFFFC - 0xC000 = 0x3FFC. Addresses are stored low byte first: 00
    // C0 is $C000, where the jump sits.
    for (int vector : {0x3FFA, 0x3FFC, 0x3FFE}) {
        program[vector] = char(0x00);
        program[vector + 1] = char(0xC0);
    }
    // 16 + 16384 + 8192 = 24592 bytes, the size the two bank counts in the header promise.
    return rom + program + QByteArray(8192, '\0');
}

using FixtureFiles::readFile;
using FixtureFiles::writeFile;
}

// Debian's RetroArch with its Nestopia core, as a player has it: a NES game added through the
// real window plays with the emulator and core found by themselves.
class RealEmulatorTest : public QObject
{
    Q_OBJECT

    QString root;
    QString config;

private slots:
    void initTestCase()
    {
        // Both the program and the core must be there, and a failure here keeps Qt Test from
        // running the test function. The core's path is that of 64-bit x86 Debian.
        if (QStandardPaths::findExecutable(QStringLiteral("retroarch")).isEmpty()
            || !QFile::exists(QStringLiteral("/usr/lib/x86_64-linux-gnu/libretro/nestopia_libretro.so")))
            QFAIL("retroarch and libretro-nestopia are not installed (scripts/packages.sh installs them)");
        root = TestEnvironment::makeFolder(QStringLiteral("real-emulators"));
        // Its own configuration: no sound device, no network, nothing written back.
        config = writeFile(root + QStringLiteral("/retroarch.cfg"),
                           "audio_driver = \"null\"\naudio_enable = \"false\"\nconfig_save_on_exit = \"false\"\n"
                           "network_cmd_enable = \"false\"\nmenu_driver = \"rgui\"\npause_nonactive = \"false\"\n"
                           "savefile_directory = \"" + root.toUtf8() + "/saves\"\n"
                           "savestate_directory = \"" + root.toUtf8() + "/saves\"\n"
                           "content_history_path = \"" + root.toUtf8() + "/history.lpl\"\n");
    }

    void aNesGameAddedByHandPlaysWithRetroArchAndItsCore()
    {
        // Spaces, brackets, both kinds of quote and a dollar sign: a name that any careless
        // splitting or shell expansion on the way to the emulator would change.
        const QString rom = writeFile(root + QStringLiteral("/ROMs/nes/Loop Test (USA) 'n' $ \"1\".nes"), loopingNesRom());
        // The placeholder cover is asked of this machine only.
        TestEnvironment::writeConfig({{QStringLiteral("placeholderBaseUrl"), QStringLiteral("http://127.0.0.1:9")}});
        DataService::settings()->setUserName(QStringLiteral("Mira"));
        DataService::settings()->setQuickLaunch(true);
        DataService::settings()->setFoundEmulators(QString());  // never looked: this start looks
        EmulatorSetup *setup = EmulatorSetup::instance();
        // The spy must exist before load(). Its wait() counts just the signals that arrive while
        // it waits, so the search has to report after load() has returned.
        QSignalSpy found(setup, &EmulatorSetup::found);
        setup->load();
        QVERIFY(found.wait(10000));
        QVERIFY(setup->choices().installedById(QStringLiteral("retroarch")));

        ScopedDouble<FakeFileDialogs, FileDialogs> dialogs;
        UiHarness ui;
        QVERIFY(ui.waitUntilReady());
        auto *shell = qobject_cast<QueloShellState *>(ui.find(QStringLiteral("shellState")));
        shell->launcher().setPlayTiming({60000, 0});  // a run of a second counts
        QVERIFY(ui.waitUntilShown(QStringLiteral("addGameButton")));
        QVERIFY(ui.click(QStringLiteral("addGameButton")));
        QVERIFY(ui.waitUntilShown(QStringLiteral("addGameDialog")));
        QVERIFY(ui.click(QStringLiteral("modeEmulation")));
        QVERIFY(ui.waitUntilShown(QStringLiteral("addGameConsoleField")));
        QVERIFY(ui.click(QStringLiteral("addGameConsoleField")));
        ui.type(QStringLiteral("nes"));
        // Queued before the click, since the click is what asks for a file and the fake has to
        // have its answer ready.
        dialogs.fake.answers << FakeFileDialogs::Prepared{rom, {}};
        QVERIFY(ui.click(QStringLiteral("addGameRomButton")));
        QTRY_VERIFY(ui.item(QStringLiteral("addGameRomSelected")) && ui.item(QStringLiteral("addGameRomSelected"))->isVisible());
        QVERIFY(ui.click(QStringLiteral("addGameDialogConfirm")));
        QTRY_COMPARE(TestEnvironment::games()->count(), 1);
        Game *game = TestEnvironment::games()->at(0);
        // The console typed as "nes" is stored under the name Famicom.
        QCOMPARE(game->console(), QStringLiteral("Famicom"));
        QCOMPARE(game->executablePath(), QString());  // the system's choice

        // Its extra arguments, typed in its settings: end after some frames, log what was loaded.
        QTRY_VERIFY(!ui.property(QStringLiteral("addGameDialog"), "opened").toBool());
        shell->openDetails(game);
        QTRY_VERIFY(ui.item(QStringLiteral("detailSettingsButton")));
        UiHarness::settle(900);
        QVERIFY(ui.click(QStringLiteral("detailSettingsButton")));
        QVERIFY(ui.waitUntilShown(QStringLiteral("gameSettingsArguments")));
        QCOMPARE(ui.property(QStringLiteral("gameSettingsEmulator"), "displayText").toString(),
                 QStringLiteral("System's choice: RetroArch"));
        QVERIFY(ui.click(QStringLiteral("gameSettingsArguments")));
        // The quotes hold --config= and its path together as one argument, even if the folder's
        // path has a space. They stay in the stored text but are gone from the command line
        // checked below.
        ui.type(QStringLiteral("--max-frames=300 --verbose \"--config=") + config + QLatin1Char('"'));
        QVERIFY(ui.click(QStringLiteral("gameSettingsDialogConfirm")));
        QTRY_COMPARE(game->arguments(), QStringLiteral("--max-frames=300 --verbose \"--config=") + config + QLatin1Char('"'));
        // If the button cannot be clicked, the panel is closed through the shell instead, and the
        // comma makes that branch true. The next check is the one that proves the panel went.
        QVERIFY(ui.click(QStringLiteral("detailCloseButton")) || (shell->openDetails(nullptr), true));
        QTRY_VERIFY(!ui.item(QStringLiteral("detailPanel")));

        QTRY_VERIFY(ui.item(QStringLiteral("gameCard_0")));
        UiHarness::settle(600);
        QVERIFY(ui.click(QStringLiteral("gameCard_0")));
        QTRY_VERIFY(ui.item(QStringLiteral("nowPlayingCurtain")));
        QVERIFY(shell->launcher().hasProcess());
        // 300 frames are about five seconds at 60 a second; the minute leaves room for a slow
        // start.
        QTRY_VERIFY_WITH_TIMEOUT(!ui.item(QStringLiteral("nowPlayingCurtain")), 60000);  // up until RetroArch quits
        QCOMPARE(shell->statusMessage(), QStringLiteral("Ready."));
        QVERIFY(!shell->launcher().hasProcess());  // the curtain went when RetroArch quit

        // The command line it got, and what it says it loaded.
        const QString core = QStringLiteral("/usr/lib/x86_64-linux-gnu/libretro/nestopia_libretro.so");
        const QString log = readFile(Paths::diagnosticLogFile());
        // The order matters: the player's arguments come straight after the program, then the
        // core, and the ROM last. The list is joined by ArgumentTemplate so that its quoting can
        // be compared with the log's.
        const QStringList command{QStringLiteral("/usr/bin/retroarch"), QStringLiteral("--max-frames=300"), QStringLiteral("--verbose"),
                                  QStringLiteral("--config=") + config, QStringLiteral("-L"), core, rom};
        QVERIFY2(log.contains(QStringLiteral("Starting game: ") + game->title() + QStringLiteral(": ") + ArgumentTemplate::join(command)),
                 qPrintable(log));
        const QString output = readFile(Paths::gameOutputLogFile());
        QVERIFY2(output.contains(QStringLiteral("Loading dynamic libretro core from: \"") + core), qPrintable(output.right(3000)));
        QVERIFY2(output.contains(QStringLiteral("Loading content file: \"") + rom), qPrintable(output.right(3000)));

        // The run counted.
        QVERIFY(game->playedSeconds() > 0);
        QVERIFY(game->lastPlayed().isValid());

        // A Super Famicom game has no core here; a game whose ROM went is told so.
        Game::Fields snes;
        snes.title = QStringLiteral("Quiet Road");
        snes.console = QStringLiteral("Super Famicom");
        snes.type = GameType::emulation;
        // The file is really written, so that the launch is refused for the lack of a core and not
        // for a missing ROM.
        snes.romPath = writeFile(root + QStringLiteral("/ROMs/snes/Quiet Road.sfc"), QByteArray(1024, '\0'));
        shell->launchGame(new Game(snes, shell));
        QTRY_COMPARE(ui.property(QStringLiteral("shellState"), "statusMessage").toString(),
                     QStringLiteral("No RetroArch core found for Super Famicom"));
        // The game stays in the library while its file goes, so the same card now leads to a
        // refusal. The message gives the file's name without its folder.
        QFile::remove(rom);
        QVERIFY(ui.click(QStringLiteral("gameCard_0")));
        QTRY_COMPARE(ui.property(QStringLiteral("shellState"), "statusMessage").toString(),
                     QStringLiteral("ROM not found: Loop Test (USA) 'n' $ \"1\".nes"));
        QVERIFY(!ui.item(QStringLiteral("nowPlayingCurtain")));
    }
};

QUELO_TEST(RealEmulatorTest)
#include "RealEmulatorTest.moc"
