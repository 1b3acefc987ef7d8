/*
 * Runs a helper program in the place of a game, an emulator or a store's game and checks what
 * GameLauncher makes of it: status text, running game, sounds, logs, and the folder and arguments
 * the program got. A test arms a LaunchProbe with a mode, launches, waits for the probe to start,
 * then releases it or lets it end and waits until the launcher has let go of the game. Store games
 * go through a StoreClientStandIn, made first and kept for the length of the test. Every test gets
 * a new launcher, whose latest message is kept in status.
 */
#include "platform/ChildProcess.h"
#include "model/Library.h"
#include "model/Game.h"
#include "library/GameLauncher.h"
#include "LaunchProbe.h"
#include "platform/Paths.h"
#include "platform/QueloAudio.h"
#include "StoreClientStandIn.h"
#include "TestEnvironment.h"
#include "TestRegistry.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>
#include <memory>

namespace {
// Without a ROM the path stays empty, as for a PC game. The caller owns the game and keeps it for
// as long as the launcher may point to it.
std::unique_ptr<Game> makeGame(const QString &title, GameType type, const QString &executable, const QString &rom = {})
{
    Game::Fields fields;
    fields.title = title;
    fields.type = type;
    fields.executablePath = executable;
    fields.romPath = rom;
    return std::make_unique<Game>(fields);
}

// A store game has no program of its own, only the address for the client and the folder in which
// its process is looked for.
std::unique_ptr<Game> makeStoreGame(const QString &title, const QString &address, const QString &installDir)
{
    Game::Fields fields;
    fields.title = title;
    fields.launchUrl = address;
    fields.installDir = installDir;
    fields.source = QStringLiteral("steam");
    return std::make_unique<Game>(fields);
}

const QString lanternAddress = QStringLiteral("steam://rungameid/620");
}

// The launcher with the real launch_probe helper as the game or the emulator.
class GameLauncherTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<GameLauncher> launcher;
    // Only the latest message is kept, so a test must compare a passing text before the next one
    // replaces it.
    QString status;

    // The folder's name is made of the test's name and its data row, so the marks one probe leaves
    // are not taken for another's. Without a data row the tag is null and adds nothing. Two probes
    // within one test need different folders, as this would return the same one twice.
    LaunchProbe newProbe()
    {
        return LaunchProbe{TestEnvironment::makeFolder(QStringLiteral("probe-") + QString::fromLatin1(QTest::currentTestFunction())
                                                       + QString::fromLatin1(QTest::currentDataTag()))};
    }

    // A store game: the client is handed the address, starts the game inside its install folder
    // and ends at once; the game runs on until it is released.
    struct StoreLaunch {
        LaunchProbe probe;
        QString installDir;
        // The launcher is given the bare pointer and hands the same one back from runningGame(),
        // so the game must live until the launch is over.
        std::unique_ptr<Game> game;
    };
    // Prepares everything up to the launch itself: the client is told what to start, the probe is
    // armed and the launcher gets its timing. A test that wants another client or timing sets it
    // after this call, since the values here would otherwise replace it.
    StoreLaunch storeLaunch(const QString &probeMode)
    {
        const QString installDir = TestEnvironment::makeFolder(QStringLiteral("Steam Library/steamapps/common/Lantern Fall"));
        // The program lies in a bin folder below the install folder, so the launcher has to
        // recognise a process anywhere inside it and not just at its top.
        StoreClientStandIn::startsGame(LaunchProbe::copyTo(installDir + QStringLiteral("/bin"), QStringLiteral("lantern")));
        StoreLaunch launch{newProbe(), installDir, makeStoreGame(QStringLiteral("Lantern Fall"), lanternAddress, installDir)};
        launch.probe.arm(probeMode);
        launcher->setStoreGameTiming({100, 10000});
        return launch;
    }

private slots:
    void init()
    {
        // Runs before each data row too, so a timing, log limit or early-end time set by one row
        // does not carry over to the next.
        launcher = std::make_unique<GameLauncher>(TestEnvironment::library());
        status.clear();
        connect(launcher.get(), &GameLauncher::statusChanged, this, [this](const QString &text) { status = text; });
        QueloAudio::resetCounts();
    }
    // The last test has already dropped its launcher; a second reset of an empty pointer does
    // nothing.
    void cleanup() { launcher.reset(); }

    void storeGameRunsUntilItsOwnProcessEnds()
    {
        const StoreClientStandIn client(TestEnvironment::makeFolder(QStringLiteral("client")));
        const StoreLaunch launch = storeLaunch(QStringLiteral("wait"));

        launcher->launchGame(launch.game.get());
        // Compared without waiting: the message is set before launchGame() returns.
        QCOMPARE(status, QStringLiteral("Launching Lantern Fall..."));
        QTRY_VERIFY(launch.probe.hasStarted());
        QCOMPARE(client.address(), lanternAddress);
        // That the probe has started does not mean the launcher has noticed it. Released before
        // that, the game could come and go unseen, and the launcher would go on waiting for it.
        QTRY_VERIFY(launcher->hasSeenStoreGame());
        QTest::qWait(500);  // the client is long gone; the game alone keeps the curtain up
        QCOMPARE(launcher->runningGame(), launch.game.get());
        // The client started the game, so the launcher has no child process to watch and must tell
        // from the running processes that the game is still there.
        QVERIFY(!launcher->hasProcess());
        QCOMPARE(status, QStringLiteral("Launching Lantern Fall..."));

        launch.probe.release();
        QTRY_COMPARE(launcher->runningGame(), nullptr);
        QCOMPARE(status, QStringLiteral("Ready."));
        QVERIFY(!launcher->isFollowingStoreGame());
        // One click for the launch and one for the return to the library.
        QCOMPARE(QueloAudio::count(QueloAudio::Cue::click), 2);
    }

    // "Install": the store client is handed the address that installs the game, and nothing more:
    // no curtain, nothing followed or counted, the game running meanwhile stays the running one.
    void aNotInstalledGameIsHandedToItsStoreToInstall()
    {
        const StoreClientStandIn client(TestEnvironment::makeFolder(QStringLiteral("client")));
        const StoreLaunch running = storeLaunch(QStringLiteral("wait"));
        launcher->launchGame(running.game.get());
        // The first game must be seen before the install is asked for, or the checks below could
        // not tell whether the install disturbed it.
        QTRY_VERIFY(launcher->hasSeenStoreGame());

        Game::Fields fields;
        fields.title = QStringLiteral("Fjord Tales");
        fields.launchUrl = QStringLiteral("steam://install/570");
        fields.source = QStringLiteral("steam");
        fields.sourceId = QStringLiteral("570");
        fields.notInstalled = true;
        Game owned(fields);
        StoreClientStandIn::startsGame({});  // the store installs; it starts nothing
        launcher->launchGame(&owned);
        QCOMPARE(status, QStringLiteral("Installing Fjord Tales through its store..."));
        QTRY_COMPARE(client.address(), QStringLiteral("steam://install/570"));
        QCOMPARE(launcher->runningGame(), running.game.get());
        QVERIFY(launcher->hasSeenStoreGame());
        // An install is no play: it adds no seconds and sets no last-played time.
        QCOMPARE(owned.playedSeconds(), 0);
        QVERIFY(!owned.lastPlayed().isValid());
        running.probe.release();
        QTRY_COMPARE(launcher->runningGame(), nullptr);

        // The lambda is called on the spot, only to fill the fields of a game that is needed once.
        // Its web address is none of a store client's, so the install is refused.
        Game unknown([] {
            Game::Fields odd;
            odd.title = QStringLiteral("Odd");
            odd.launchUrl = QStringLiteral("https://example.com/install");
            odd.notInstalled = true;
            return odd;
        }());
        // Must come before the call that logs the warning. Qt Test also fails the test if the
        // announced message never comes, so this checks the log text as well.
        QTest::ignoreMessage(QtWarningMsg, "Failed to install game: not a store client's address: https://example.com/install");
        launcher->launchGame(&unknown);
        QCOMPARE(status, QStringLiteral("Failed to install: Odd"));
        QCOMPARE(launcher->runningGame(), nullptr);
    }

    // The launcher did not start the store game's process and must not end it. Going back only
    // drops the curtain and stops the following.
    void returningLeavesTheStoreGameRunning()
    {
        const StoreClientStandIn client(TestEnvironment::makeFolder(QStringLiteral("client")));
        const StoreLaunch launch = storeLaunch(QStringLiteral("wait"));
        launcher->launchGame(launch.game.get());
        QTRY_VERIFY(launcher->hasSeenStoreGame());

        launcher->exitGame();
        QCOMPARE(launcher->runningGame(), nullptr);
        QCOMPARE(status, QStringLiteral("Ready."));
        QVERIFY(!launcher->isFollowingStoreGame());
        // A request to end would have reached the probe within this time, so a probe without its
        // end mark shows that none was sent.
        QTest::qWait(ChildProcess::stopGracePeriodMs / 6);
        QVERIFY2(!launch.probe.hasEnded(), "the game was asked to end");
        launch.probe.release();
        QTRY_VERIFY(launch.probe.hasEnded());  // it was still alive to see the release
        // Time for the launcher to react if it were still following: the game's real end must
        // change neither the status nor the number of clicks.
        QTest::qWait(300);
        QCOMPARE(status, QStringLiteral("Ready."));
        QCOMPARE(QueloAudio::count(QueloAudio::Cue::click), 2);
    }

    void storeGameThatNeverAppearsDropsTheCurtainInTime()
    {
        const StoreClientStandIn client(TestEnvironment::makeFolder(QStringLiteral("client")));
        const StoreLaunch launch = storeLaunch(QStringLiteral("wait"));
        // Overrides what storeLaunch() set up, so it has to follow that call: the client takes the
        // address but starts nothing.
        StoreClientStandIn::startsGame({});
        launcher->setStoreGameTiming({50, 600});

        launcher->launchGame(launch.game.get());
        QTRY_COMPARE(client.address(), lanternAddress);
        // Half of the 600 ms allowed: the curtain must still be up here and drop by itself
        // afterwards.
        QTest::qWait(300);
        QCOMPARE(launcher->runningGame(), launch.game.get());
        QTRY_COMPARE(launcher->runningGame(), nullptr);
        QCOMPARE(status, QStringLiteral("Ready."));
    }

    // Another launcher's file may name a folder shared by many programs; the running game would
    // then be whatever runs from there. Such a game is not followed: the curtain drops once the
    // grace period is over, and nothing counts as play, though the real game runs.
    void storeGameOfASharedFolderIsNotFollowed_data()
    {
        QTest::addColumn<QString>("installDir");
        QTest::newRow("the root") << "/";
        QTest::newRow("the home folder") << QDir::homePath();
        QTest::newRow("a library of many games") << TestEnvironment::makeFolder(QStringLiteral("Shared Library/steamapps/common"));
    }
    void storeGameOfASharedFolderIsNotFollowed()
    {
        QFETCH(QString, installDir);
        const StoreClientStandIn client(TestEnvironment::makeFolder(QStringLiteral("client")));
        // The real game runs from inside the library folder of the third row, and like everything
        // else below the root. A launcher that followed those folders would find a process there
        // and keep the curtain up.
        const QString realFolder = TestEnvironment::makeFolder(QStringLiteral("Shared Library/steamapps/common/Lantern Fall"));
        const LaunchProbe probe = newProbe();
        probe.arm(QStringLiteral("wait"));
        StoreClientStandIn::startsGame(LaunchProbe::copyTo(realFolder + QStringLiteral("/bin"), QStringLiteral("lantern")));
        const auto game = makeStoreGame(QStringLiteral("Lantern Fall"), lanternAddress, installDir);
        launcher->setStoreGameTiming({50, 600});
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Store game not followed: ") + QDir::toNativeSeparators(installDir)
                                                      + QStringLiteral(" is not the folder of one game")));

        launcher->launchGame(game.get());
        QTRY_COMPARE(client.address(), lanternAddress);
        QTRY_VERIFY(probe.hasStarted());
        QTRY_COMPARE(launcher->runningGame(), nullptr);
        // The curtain has dropped while the probe still waits for its release, so it was not the
        // game's end that dropped it.
        QVERIFY(!probe.hasEnded());
        probe.release();
        // Even a real run inside the folder leaves no playtime and no last-played time.
        QCOMPARE(game->playtime(), QStringLiteral("0h 0m"));
        QVERIFY(!game->lastPlayed().isValid());
        QCOMPARE(status, QStringLiteral("Ready."));
    }

    void storeGameThatCannotBeHandedOverIsReported_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("clientExit");  // -1: no opener on PATH
        QTest::addColumn<bool>("clientAsked");
        // The client does get the address here and then ends with an error, unlike in the other
        // rows, where it is never reached.
        QTest::newRow("client says no") << lanternAddress << 4 << true;
        QTest::newRow("no opener") << lanternAddress << -1 << false;
        // From here on the address itself is refused, so the client would succeed with exit code 0
        // but is never asked.
        QTest::newRow("web address") << "https://example.org/game" << 0 << false;
        QTest::newRow("local file") << "file:///bin/sh" << 0 << false;
        // A space and a percent sign without two hex digits after it do not make a valid address,
        // though the scheme is a store's.
        QTest::newRow("not an address") << "steam://run game/%zz" << 0 << false;
    }
    void storeGameThatCannotBeHandedOverIsReported()
    {
        QFETCH(QString, address);
        QFETCH(int, clientExit);
        QFETCH(bool, clientAsked);
        const StoreClientStandIn client(TestEnvironment::makeFolder(QStringLiteral("client")));
        if (clientExit < 0)
            StoreClientStandIn::removeOpeners();
        else
            StoreClientStandIn::exitsWith(clientExit);
        const auto game = makeStoreGame(QStringLiteral("Lantern Fall"), address, TestEnvironment::makeFolder(QStringLiteral("game")));
        // The reason differs from row to row, so only the start of the warning is fixed, and that
        // some reason follows.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Failed to launch game: .+")));

        launcher->launchGame(game.get());
        // Waited for, because a client's exit code comes only after launchGame() has returned.
        QTRY_COMPARE(status, QStringLiteral("Failed to launch: Lantern Fall"));
        QCOMPARE(launcher->runningGame(), nullptr);
        QVERIFY(!launcher->isFollowingStoreGame());
        // Both sides are turned round: an empty address means the client was not asked. For
        // "client says no" it is false on both sides.
        QCOMPARE(client.address().isEmpty(), !clientAsked);
    }

    void pcGameStartsInItsOwnFolderAndEndsByItself_data()
    {
        QTest::addColumn<QString>("folder");  // inside the test's temporary folder
        QTest::addColumn<QString>("file");
        QTest::newRow("spaces") << "My Games/Lantern Fall" << "Lantern Fall";
        QTest::newRow("non-ASCII letters") << QStringLiteral("Spiele/Zoë's Ōkami 日本") << QStringLiteral("Ōkami 日本");
    }
    // The folder and file names are part of the check: spaces and letters outside ASCII must
    // survive the way to the process and back through the probe's report.
    void pcGameStartsInItsOwnFolderAndEndsByItself()
    {
        QFETCH(QString, folder);
        QFETCH(QString, file);
        const LaunchProbe probe = newProbe();
        const QString gameFolder = TestEnvironment::makeFolder(folder);
        const auto game = makeGame(QStringLiteral("Lantern Fall"), GameType::pc, LaunchProbe::copyTo(gameFolder, file));
        probe.arm(QStringLiteral("wait"));

        launcher->launchGame(game.get());
        QCOMPARE(launcher->runningGame(), game.get());
        QCOMPARE(status, QStringLiteral("Launching Lantern Fall..."));
        QTRY_VERIFY(probe.hasStarted());
        // The game starts in the folder its program lies in and not in that of the launcher, so
        // files it opens by relative names are found.
        QCOMPARE(probe.workingFolder(), gameFolder);
        QCOMPARE(probe.arguments(), QStringList());
        // Unlike a store game, a PC game is the launcher's own child.
        QVERIFY(launcher->hasProcess());
        QCOMPARE(QueloAudio::count(QueloAudio::Cue::click), 1);

        probe.release();
        QTRY_COMPARE(launcher->runningGame(), nullptr);
        QCOMPARE(status, QStringLiteral("Ready."));
        QVERIFY(!launcher->hasProcess());
        QCOMPARE(QueloAudio::count(QueloAudio::Cue::click), 2);
    }

    void emulatorGetsTheResolvedRomAsItsOnlyArgument_data()
    {
        QTest::addColumn<QString>("romEntry");  // created inside the roms folder; "" = nothing
        QTest::addColumn<QString>("romPath");
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("emulator");  // inside the test's temporary folder
        const QString starEmu = QStringLiteral("Emulators/Star Emu/star-emu");
        QTest::newRow("ROM file with spaces") << "Moon Hopper (Europe).iso" << "Moon Hopper (Europe).iso"
                                              << "Moon Hopper (Europe).iso" << starEmu;
        // The game names only the folder, and the launcher has to find the file inside it: "Star
        // Drift" becomes "Star Drift/PS3_GAME/USRDIR/EBOOT.BIN".
        QTest::newRow("PS3 folder") << "Star Drift/PS3_GAME/USRDIR/EBOOT.BIN" << "Star Drift"
                                    << "Star Drift/PS3_GAME/USRDIR/EBOOT.BIN" << starEmu;
        // A shell would split this name at its spaces, expand $HOME and run id. It has to arrive
        // as one argument, character for character.
        const QString odd = QStringLiteral("-v Bob's \"Big\" $HOME `id` (USA).nes");
        QTest::newRow("ROM with quotes, dollar and a dash") << odd << odd << odd << starEmu;
        const QString okami = QStringLiteral("Ōkami (日本) – Zoë's #1 100%.iso");
        QTest::newRow("non-ASCII ROM and emulator") << okami << okami << okami
                                                    << QStringLiteral("Émulateurs/Étoile 星/étoile-émul");
        QTest::newRow("non-ASCII PS3 folder") << QStringLiteral("Réveil 夢/PS3_GAME/USRDIR/EBOOT.BIN")
                                              << QStringLiteral("Réveil 夢")
                                              << QStringLiteral("Réveil 夢/PS3_GAME/USRDIR/EBOOT.BIN") << starEmu;
    }
    void emulatorGetsTheResolvedRomAsItsOnlyArgument()
    {
        QFETCH(QString, romEntry);
        QFETCH(QString, romPath);
        QFETCH(QString, argument);
        QFETCH(QString, emulator);
        const QString roms = TestEnvironment::makeFolder(QStringLiteral("roms"));
        if (!romEntry.isEmpty()) {
            // Opening a file for writing does not make its folders, and the PS3 rows lie three
            // levels down.
            QDir().mkpath(QFileInfo(roms + QLatin1Char('/') + romEntry).absolutePath());
            QFile file(roms + QLatin1Char('/') + romEntry);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const LaunchProbe probe = newProbe();
        // The emulator's path is taken apart: "Emulators/Star Emu/star-emu" gives the folder
        // "Emulators/Star Emu" and the name star-emu for the probe's copy.
        const QString emulatorFolder = TestEnvironment::makeFolder(QFileInfo(emulator).path());
        const auto game = makeGame(QStringLiteral("Game"), GameType::emulation,
                                   LaunchProbe::copyTo(emulatorFolder, QFileInfo(emulator).fileName()),
                                   roms + QLatin1Char('/') + romPath);
        probe.arm(QStringLiteral("exit"));

        launcher->launchGame(game.get());
        QTRY_VERIFY(probe.hasEnded());
        // Comparing whole lists also shows that nothing was added before or after the ROM.
        QCOMPARE(probe.arguments(), QStringList{roms + QLatin1Char('/') + argument});
        // The emulator runs in its own folder and not in the ROM's.
        QCOMPARE(probe.workingFolder(), emulatorFolder);
        QTRY_COMPARE(status, QStringLiteral("Ready."));
    }

    void missingPathsStartNothing_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("console");
        QTest::addColumn<QString>("executable");
        QTest::addColumn<QString>("rom");
        QTest::addColumn<bool>("romExists");
        QTest::addColumn<QString>("message");
        // A program that exists and could run, so the rows that use it can fail only because of
        // the ROM.
        const QString program = LaunchProbe::program();
        const QString metroid = QStringLiteral("Metroid (USA).nes");
        QTest::newRow("PC without executable") << int(GameType::pc) << "PC" << "" << "" << false << "No executable path found.";
        QTest::newRow("PC program gone") << int(GameType::pc) << "PC" << "/nowhere/Ghost Ship" << "" << false
                                         << "Program not found: Ghost Ship";
        QTest::newRow("ROM missing") << int(GameType::emulation) << "Famicom" << program << "" << false
                                     << "Emulator or ROM path missing.";
        // The path is set but no file is made. The message gives the file's name alone, without
        // its folder.
        QTest::newRow("ROM not found") << int(GameType::emulation) << "Famicom" << program << metroid << false
                                       << "ROM not found: Metroid (USA).nes";
        // The ROM is there and no emulator is picked, so the message names the game's system.
        QTest::newRow("no emulator for the system") << int(GameType::emulation) << "Famicom" << "" << metroid << true
                                                    << "No emulator found for Famicom";
        QTest::newRow("picked emulator gone") << int(GameType::emulation) << "Famicom" << "/nowhere/star-emu" << metroid
                                              << true << "Emulator not found: star-emu";
    }
    void missingPathsStartNothing()
    {
        QFETCH(int, type);
        QFETCH(QString, console);
        QFETCH(QString, executable);
        QFETCH(QString, rom);
        QFETCH(bool, romExists);
        QFETCH(QString, message);
        const LaunchProbe probe = newProbe();
        // The probe is armed although nothing may start: if one of the rows did run it, it would
        // leave its start mark.
        probe.arm(QStringLiteral("exit"));
        const QString roms = TestEnvironment::makeFolder(QStringLiteral("roms-") + QString::fromLatin1(QTest::currentDataTag()));
        if (romExists) {
            QFile file(roms + QLatin1Char('/') + rom);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // An empty ROM stays empty. With the folder put in front it would be the path of a folder
        // that exists, and the row would no longer be about a missing path.
        auto game = makeGame(QStringLiteral("Game"), GameType(type), executable, rom.isEmpty() ? rom : roms + QLatin1Char('/') + rom);
        // makeGame() takes no console, so the fields are copied, completed and made into a new
        // game.
        Game::Fields fields = game->fields();
        fields.console = console;
        game = std::make_unique<Game>(fields);

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Failed to launch game: Game: .+")));
        launcher->launchGame(game.get());
        QTRY_COMPARE(status, message);  // an emulator gone is looked for again first
        QCOMPARE(launcher->runningGame(), nullptr);
        QVERIFY(!launcher->hasProcess());
        // The click of the launch only: nothing ran, so there is no return to the library to be
        // heard.
        QCOMPARE(QueloAudio::count(QueloAudio::Cue::click), 1);
        // A process started by mistake would need a moment to leave its mark, so its absence
        // counts only after a wait.
        QTest::qWait(200);
        QVERIFY(!probe.hasStarted());
    }

    void programThatCannotStartIsReported()
    {
        // There, but not a program that can run.
        const QString ghost = TestEnvironment::makeFolder(QStringLiteral("unrunnable")) + QStringLiteral("/ghost");
        // The file exists, so the launch gets past the check that answers "Program not found" and
        // fails only when the system is asked to run it.
        QFile file(ghost);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a program");
        file.close();
        const auto game = makeGame(QStringLiteral("Ghost Ship"), GameType::pc, ghost);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Failed to launch game: .+")));
        launcher->launchGame(game.get());
        QTRY_COMPARE(status, QStringLiteral("Failed to launch: Ghost Ship"));
        QCOMPARE(launcher->runningGame(), nullptr);
        QVERIFY(!launcher->hasProcess());
    }

    void returningEndsTheChildAndItsLateExitChangesNothing()
    {
        const LaunchProbe first = newProbe();
        const auto firstGame = makeGame(QStringLiteral("First"), GameType::pc, LaunchProbe::program());
        // In this mode the probe does end when asked, but late enough for a second game to start
        // in between.
        first.arm(QStringLiteral("slowterm"));
        launcher->launchGame(firstGame.get());
        QTRY_VERIFY(first.hasStarted());

        launcher->exitGame();
        // The launcher does not wait for the child: it is ready again at once while the first
        // process is still ending.
        QCOMPARE(status, QStringLiteral("Ready."));
        QCOMPARE(launcher->runningGame(), nullptr);
        QVERIFY(!launcher->hasProcess());

        // newProbe() would give the first probe's folder again, and its marks would be taken for
        // the second's.
        const LaunchProbe second{TestEnvironment::makeFolder(QStringLiteral("probe-second"))};
        const auto secondGame = makeGame(QStringLiteral("Second"), GameType::pc, LaunchProbe::program());
        second.arm(QStringLiteral("wait"));
        launcher->launchGame(secondGame.get());
        QTRY_VERIFY(first.hasEnded());  // asked to end, it leaves 500 ms later
        // The end mark is written by the process itself, so it can show before the process has
        // really gone.
        QTRY_VERIFY(first.isGone());
        // Lets the launcher handle the first process's exit, which must not be taken for the end
        // of the second game.
        QTest::qWait(100);

        QCOMPARE(launcher->runningGame(), secondGame.get());
        QCOMPARE(status, QStringLiteral("Launching Second..."));
        // First launch, return, second launch. A fourth click would mean that the late exit was
        // treated as another return.
        QCOMPARE(QueloAudio::count(QueloAudio::Cue::click), 3);
        second.release();
        QTRY_COMPARE(launcher->runningGame(), nullptr);
    }

    void returningKillsAChildThatIgnoresTheRequest()
    {
        const LaunchProbe probe = newProbe();
        const auto game = makeGame(QStringLiteral("Stubborn"), GameType::pc, LaunchProbe::program());
        probe.arm(QStringLiteral("ignoreterm"));
        launcher->launchGame(game.get());
        QTRY_VERIFY(probe.hasStarted());

        launcher->exitGame();
        // Shows that the child is asked first and not killed right away: it ignores the request
        // and is still there after half a second.
        QTest::qWait(500);
        QVERIFY2(!probe.isGone(), "ended before the grace period");
        // Once the grace period is over the child is killed; the extra 3 seconds are for a slow
        // machine.
        QTRY_VERIFY_WITH_TIMEOUT(probe.isGone(), ChildProcess::stopGracePeriodMs + 3000);
        // A killed process cannot write its end mark, so the missing mark tells the kill from an
        // end of its own.
        QVERIFY(!probe.hasEnded());
    }

    // A game that ends with an error soon after its start did not run: the pill says why and its
    // details offer the output log. One that ran a while and then failed or crashed was played:
    // the pill says "Ready." and only the diagnostic log keeps how it ended.
    void anErrorEndIsToldOnlyWhenItComesSoonAfterTheStart_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("ranAWhile");
        QTest::addColumn<QString>("told");
        QTest::addColumn<QString>("logged");
        // The message names the program and not the game's title, then how it ended, then the last
        // line it wrote.
        QTest::newRow("error code at once") << "fail" << false << "launch_probe ended with exit code 3: lost the device" << "exit code 3";
        QTest::newRow("crash at once") << "crash" << false << "launch_probe crashed: lost the device" << "crashed";
        QTest::newRow("error code after a while") << "fail" << true << "Ready." << "exit code 3";
        QTest::newRow("crash after a while") << "crash" << true << "Ready." << "crashed";
    }
    void anErrorEndIsToldOnlyWhenItComesSoonAfterTheStart()
    {
        QFETCH(QString, mode);
        QFETCH(bool, ranAWhile);
        QFETCH(QString, told);
        QFETCH(QString, logged);
        const LaunchProbe probe = newProbe();
        const auto game = makeGame(QStringLiteral("Ember Run"), GameType::pc, LaunchProbe::program());
        // A run longer than the early-end time, without waiting seconds: the time is cut to 1 ms,
        // and the probe is released only once it has started.
        if (ranAWhile)
            launcher->setEarlyEndMs(1);
        probe.arm(mode);
        launcher->launchGame(game.get());
        QTRY_VERIFY(probe.hasStarted());
        // In both modes the probe waits for its release before it fails, so the game still counts
        // as running here.
        QCOMPARE(launcher->runningGame(), game.get());
        probe.release();
        QTRY_VERIFY(probe.isGone());
        QTRY_COMPARE(launcher->runningGame(), nullptr);
        QTRY_COMPARE(status, told);
        // Only an early end marks the game as failed; after a longer run the same error leaves no
        // failed game.
        QCOMPARE(launcher->failedGame(), ranAWhile ? nullptr : game.get());

        QFile output(Paths::gameOutputLogFile());
        QVERIFY(output.open(QIODevice::ReadOnly));
        QVERIFY(output.readAll().contains("lost the device"));
        QFile diagnostics(Paths::diagnosticLogFile());
        QVERIFY(diagnostics.open(QIODevice::ReadOnly));
        const QString log = QString::fromUtf8(diagnostics.readAll());
        // At most one more line may follow the entry, so it has to be that of this run and not one
        // an earlier row left in the log.
        QVERIFY2(QRegularExpression(QStringLiteral("Game ended: Ember Run %1 after \\d+ ms\\n[^\\n]*$").arg(logged)).match(log).hasMatch(),
                 qPrintable(log.right(400)));
    }

    void floodingChildIsNotBlockedAndItsOutputIsLogged()
    {
        const LaunchProbe probe = newProbe();
        const auto game = makeGame(QStringLiteral("Chatty"), GameType::pc, LaunchProbe::program());
        probe.arm(QStringLiteral("flood"));
        launcher->launchGame(game.get());
        // A process whose output goes to a full pipe that nobody empties stands still, so reaching
        // the end at all shows that the output was taken.
        QTRY_VERIFY_WITH_TIMEOUT(probe.hasEnded(), 20000);
        // It ended with an error at once: the pill says so, with the last line it wrote.
        QTRY_COMPARE(status, QStringLiteral("launch_probe ended with exit code 3: stderr done"));
        QCOMPARE(launcher->failedGame(), game.get());
        QCOMPARE(launcher->runningGame(), nullptr);

        QFile log(Paths::gameOutputLogFile());
        QVERIFY(log.open(QIODevice::ReadOnly));
        // Together with the next check: the log has been cut, yet more than half of the limit is
        // kept.
        QVERIFY(log.size() > GameLauncher::defaultOutputLogLimit / 2);  // more than 16 MB came: the newest part is kept
        QVERIFY(log.size() <= GameLauncher::defaultOutputLogLimit);
        // The last 64 bytes are enough for the closing lines of both streams, which share the one
        // log.
        log.seek(log.size() - 64);
        const QByteArray tail = log.readAll();
        QVERIFY2(tail.contains("stdout done") && tail.contains("stderr done"), tail.constData());
        log.close();

        probe.arm(QStringLiteral("exit"));  // the next launch starts a fresh log
        // The first run left this mark. If it stayed, hasEnded() would be true at once and the log
        // would be read before the second run was over.
        QFile::remove(probe.dir + QStringLiteral("/ended"));
        launcher->launchGame(game.get());
        QTRY_VERIFY(probe.hasEnded());
        // In this mode the probe writes nothing, so anything left in the log would come from the
        // run before.
        QCOMPARE(QFileInfo(Paths::gameOutputLogFile()).size(), 0);
    }

    // A game that logs on and on: the log is cut down to its newest part while the game runs, and
    // what the game writes after a cut follows the kept part.
    void outputLogKeepsItsNewestPart()
    {
        constexpr qint64 limit = 64 * 1024;
        // 256 KB against a limit of 64 KB, so the log cannot hold the output without being cut.
        constexpr qint64 written = 4 * limit;
        const LaunchProbe probe = newProbe();
        const auto game = makeGame(QStringLiteral("Talkative"), GameType::pc, LaunchProbe::program());
        launcher->setOutputLogLimit(limit);
        probe.arm(QStringLiteral("overflow"));
        // The probe reads the amount from the environment it inherits, so it is set before the
        // launch and removed once the probe has ended.
        qputenv("QUELO_PROBE_BYTES", QByteArray::number(written));
        launcher->launchGame(game.get());
        QTRY_VERIFY_WITH_TIMEOUT(probe.hasEnded(), 15000);
        qunsetenv("QUELO_PROBE_BYTES");
        QTRY_COMPARE(status, QStringLiteral("Ready."));
        QVERIFY2(QFile::exists(probe.dir + QStringLiteral("/cut")), "the log was not cut while the game ran");

        QByteArray lastNumbered;  // the last numbered line the probe wrote
        for (qint64 i = 0, bytes = 0; bytes < written; ++i) {
            lastNumbered = "line " + QByteArray::number(i) + '\n';
            bytes += lastNumbered.size();
        }
        QFile log(Paths::gameOutputLogFile());
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray kept = log.readAll();
        QVERIFY(kept.size() <= limit);
        QVERIFY(kept.size() > limit / 2);
        // The line feed in front makes sure the numbered line is whole. The closing line after it
        // shows that text written after a cut lands behind the kept part.
        QVERIFY(kept.endsWith('\n' + lastNumbered + "last line\n"));
        QVERIFY(!kept.contains("\nline 1\n"));
    }

    void closingTheLauncherLeavesTheGameRunning()
    {
        const LaunchProbe probe = newProbe();
        const auto game = makeGame(QStringLiteral("Long Game"), GameType::pc, LaunchProbe::program());
        probe.arm(QStringLiteral("wait"));
        launcher->launchGame(game.get());
        QTRY_VERIFY(probe.hasStarted());

        // Destroys the launcher while its child runs. The child must be let go and not stopped, so
        // the game outlives it.
        launcher.reset();
        QTest::qWait(200);
        QVERIFY(!probe.hasEnded());
        probe.release();
        QTRY_VERIFY(probe.hasEnded());  // it was still alive to see the release
    }
};

QUELO_TEST(GameLauncherTest)
#include "GameLauncherTest.moc"
