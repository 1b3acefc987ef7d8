#include "model/DataService.h"
#include "model/Library.h"
#include "library/GameLauncher.h"
#include "LaunchProbe.h"
#include "platform/Paths.h"
#include "library/PlayRecorder.h"
#include "StoreClientStandIn.h"
#include "TestEnvironment.h"
#include "TestRegistry.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <memory>

namespace {
const QString lanternAddress = QStringLiteral("steam://rungameid/620");

// A game of the library (so that saving the library stores it).
Game *libraryGame(Game::Fields fields)
{
    auto *game = new Game(std::move(fields));
    TestEnvironment::library().addGame(game);
    return game;
}

Game *pcGame(const QString &program)
{
    Game::Fields fields;
    fields.title = QStringLiteral("Lantern Fall");
    fields.console = QStringLiteral("PC");
    fields.executablePath = program;
    return libraryGame(fields);
}

// What the store holds of the first game of the library, after a restart.
ordered_json storedFirstGame()
{
    DataService::flush();
    const auto bytes = KeyValueStore::storedListBytes(Paths::storeDir(), QStringLiteral("myLibrary"));
    return bytes ? ordered_json::parse(bytes->toStdString()).at(0) : ordered_json();
}

ordered_json currentRun()
{
    const QString text = DataService::settings()->currentRun();
    return text.isEmpty() ? ordered_json() : ordered_json::parse(text.toStdString());
}
}

// Play time with real games: the launch_probe helper as a game started by hand or through a
// stand-in store client, and a real program killed in the middle of a run.
class PlayTimeTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<GameLauncher> launcher;

    LaunchProbe newProbe()
    {
        return LaunchProbe{TestEnvironment::makeFolder(QStringLiteral("probe-") + QString::fromLatin1(QTest::currentTestFunction())
                                                       + QString::fromLatin1(QTest::currentDataTag()))};
    }

    // Launches the game (the probe armed to wait), lets it run for holdMs from its start, then ends
    // it the given way. Returns the time from the launch to the end: no run can count more.
    qint64 play(Game *game, const LaunchProbe &probe, int holdMs, bool byReturning = false)
    {
        probe.arm(QStringLiteral("wait"));
        QElapsedTimer clock;
        clock.start();
        launcher->launchGame(game);
        if (!QTest::qWaitFor([&] { return launcher->playRecorder().isRecording(); }, 10000))
            return -1;
        QTest::qWait(holdMs);
        if (byReturning)
            launcher->exitGame();
        else
            probe.release();
        if (!QTest::qWaitFor([&] { return launcher->runningGame() == nullptr; }, 10000))
            return -1;
        return clock.elapsed();
    }

private slots:
    void init()
    {
        TestEnvironment::freshStore();
        launcher = std::make_unique<GameLauncher>(TestEnvironment::library());
    }
    void cleanup() { launcher.reset(); }

    // The run of a real child counts from its start to its end, in whole seconds, when it lasts
    // at least the minimum; a shorter one changes nothing, not even the stored form.
    void childRunIsCountedFromStartToEnd_data()
    {
        QTest::addColumn<int>("holdMs");
        QTest::addColumn<int>("minimumMs");
        QTest::addColumn<bool>("counted");
        QTest::newRow("long enough") << 1300 << 1000 << true;
        QTest::newRow("shorter than the minimum") << 500 << 1000 << false;
    }
    void childRunIsCountedFromStartToEnd()
    {
        QFETCH(int, holdMs);
        QFETCH(int, minimumMs);
        QFETCH(bool, counted);
        launcher->setPlayTiming({60000, minimumMs});
        const LaunchProbe probe = newProbe();
        const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
        const ordered_json neverPlayed = [&] {
            Game::Fields fields;
            fields.title = QStringLiteral("Lantern Fall");
            fields.console = QStringLiteral("PC");
            fields.executablePath = LaunchProbe::program();
            return Game(fields).toJson();
        }();
        Game *game = pcGame(LaunchProbe::program());
        const qint64 launchToEndMs = play(game, probe, holdMs);
        QVERIFY(launchToEndMs > 0);

        if (!counted) {
            QCOMPARE(game->playtime(), QStringLiteral("0h 0m"));
            QVERIFY(!game->lastPlayed().isValid());
            QVERIFY(storedFirstGame() == neverPlayed);
        } else {
            // Whole seconds count, from the child's start to its end.
            const qint64 seconds = game->playedSeconds();
            QVERIFY2(seconds >= holdMs / 1000 && seconds <= launchToEndMs / 1000, qPrintable(QString::number(seconds)));
            QVERIFY(game->lastPlayed() >= before && game->lastPlayed() <= QDateTime::currentDateTimeUtc());
            QVERIFY(storedFirstGame().at("playtimeSeconds") == seconds);
            QVERIFY(storedFirstGame().at("lastPlayed") == game->toJson().at("lastPlayed"));
        }
        QVERIFY(DataService::settings()->currentRun().isEmpty());
    }

    void runsAddUp()
    {
        launcher->setPlayTiming({60000, 0});
        Game::Fields fields;
        fields.executablePath = LaunchProbe::program();
        fields.playtime = QStringLiteral("12h 59m");
        fields.playtimeSeconds = 59;
        Game *game = libraryGame(fields);
        QVERIFY(play(game, newProbe(), 1100) > 0);
        // 12 h 59 min 59 s and one second or two.
        QCOMPARE(game->playtime(), QStringLiteral("13h 0m"));
        QVERIFY(game->fields().playtimeSeconds <= 1);
        QCOMPARE(game->playedSeconds(), 13 * 3600 + game->fields().playtimeSeconds);
    }

    void returnToQueloEndsTheRun()
    {
        launcher->setPlayTiming({60000, 1000});
        const LaunchProbe probe = newProbe();
        Game *game = pcGame(LaunchProbe::program());
        const qint64 launchToEndMs = play(game, probe, 1200, true);
        QVERIFY(launchToEndMs > 0);
        const qint64 seconds = game->playedSeconds();
        QVERIFY(seconds >= 1 && seconds <= launchToEndMs / 1000);
        QTRY_VERIFY(probe.isGone());  // asked to end
        QCOMPARE(game->playedSeconds(), seconds);
    }

    // A store game counts from the moment its own process is seen until that process ends.
    void storeGameIsCountedWhileItsProcessRuns()
    {
        const StoreClientStandIn client(TestEnvironment::makeFolder(QStringLiteral("client")));
        const QString installDir = TestEnvironment::makeFolder(QStringLiteral("Steam Library/steamapps/common/Lantern Fall"));
        StoreClientStandIn::startsGame(LaunchProbe::copyTo(installDir + QStringLiteral("/bin"), QStringLiteral("lantern")));
        const LaunchProbe probe = newProbe();
        probe.arm(QStringLiteral("wait"));
        Game::Fields fields;
        fields.title = QStringLiteral("Lantern Fall");
        fields.launchUrl = lanternAddress;
        fields.installDir = installDir;
        Game *game = libraryGame(fields);
        launcher->setStoreGameTiming({50, 10000});
        launcher->setPlayTiming({60000, 1000});

        launcher->launchGame(game);
        QTRY_VERIFY(launcher->hasSeenStoreGame());
        QVERIFY(launcher->playRecorder().isRecording());
        QElapsedTimer seen;
        seen.start();
        QTest::qWait(1300);
        probe.release();
        QTRY_COMPARE(launcher->runningGame(), nullptr);
        QVERIFY(game->playedSeconds() >= 1 && game->playedSeconds() <= seen.elapsed() / 1000 + 1);
        QVERIFY(game->lastPlayed().isValid());
    }

    // Quitting leaves the game running and counts its run up to the quit.
    void quittingCountsTheRunSoFar()
    {
        launcher->setPlayTiming({60000, 1000});
        const LaunchProbe probe = newProbe();
        Game *game = pcGame(LaunchProbe::program());
        probe.arm(QStringLiteral("wait"));
        launcher->launchGame(game);
        QTRY_VERIFY(launcher->playRecorder().isRecording());
        QElapsedTimer running;
        running.start();
        QTest::qWait(1200);

        QVERIFY(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit"));
        const qint64 seconds = game->playedSeconds();
        QVERIFY(seconds >= 1 && seconds <= running.elapsed() / 1000 + 1);
        QVERIFY(DataService::settings()->currentRun().isEmpty());
        launcher.reset();
        QTest::qWait(300);
        QVERIFY(!probe.hasEnded());
        QCOMPARE(game->playedSeconds(), seconds);
        probe.release();
        QTRY_VERIFY(probe.hasEnded());
    }

    // While the game runs, the store holds a record of the run, refreshed as often as asked.
    void runRecordIsRefreshedWhileTheGameRuns()
    {
        launcher->setPlayTiming({100, 0});
        const LaunchProbe probe = newProbe();
        Game *game = pcGame(LaunchProbe::program());
        probe.arm(QStringLiteral("wait"));
        launcher->launchGame(game);
        QTRY_VERIFY(launcher->playRecorder().isRecording());
        const ordered_json first = currentRun();
        QVERIFY(first.at("title") == "Lantern Fall");
        QVERIFY(first.at("playedBefore") == 0);
        QVERIFY(first.at("refreshed") == first.at("started"));
        QTRY_VERIFY(currentRun().at("refreshed").get<qint64>() >= first.at("started").get<qint64>() + 300);
        probe.release();
        QTRY_COMPARE(launcher->runningGame(), nullptr);
        QVERIFY(DataService::settings()->currentRun().isEmpty());
    }

    // A program killed during a run loses at most the time since the record's last refresh: the
    // next start counts the run up to it.
    void killedDuringARunKeepsAllButTheLastRefresh()
    {
        constexpr int refreshMs = 250;
        const LaunchProbe probe = newProbe();
        probe.arm(QStringLiteral("wait"));
        TestEnvironment::closeStore();
        QProcess keeper;
        keeper.start(QStringLiteral(QUELO_HELPER_DIR "/run_keeper"), {Paths::storeDir(), LaunchProbe::program(), QString::number(refreshMs)});
        QVERIFY(keeper.waitForStarted());
        QVERIFY2(QTest::qWaitFor([&] { return keeper.readAllStandardOutput().contains("running") || keeper.state() != QProcess::Running; }, 30000),
                 keeper.readAllStandardError().constData());
        QVERIFY2(keeper.state() == QProcess::Running, keeper.readAllStandardError().constData());
        QElapsedTimer played;
        played.start();
        QTest::qWait(3400);
        keeper.kill();
        const qint64 playedMs = played.elapsed();
        QVERIFY(keeper.waitForFinished());
        QCOMPARE(keeper.exitStatus(), QProcess::CrashExit);
        probe.release();
        QTRY_VERIFY(probe.hasEnded());

        TestEnvironment::reopenStore();
        QVERIFY(!DataService::settings()->currentRun().isEmpty());
        PlayRecorder::settleInterruptedRun(TestEnvironment::library(), 0);
        QVERIFY(DataService::settings()->currentRun().isEmpty());
        Game *game = TestEnvironment::games()->at(0);
        const qint64 counted = game->playedSeconds();
        QVERIFY2(counted >= (playedMs - refreshMs - 150) / 1000 && counted <= playedMs / 1000 + 1,
                 qPrintable(QStringLiteral("%1 s counted of %2 ms").arg(counted).arg(playedMs)));
        QVERIFY(game->lastPlayed().isValid());

        // Stored: the next start finds it counted and the record gone.
        TestEnvironment::reopenStore();
        PlayRecorder::settleInterruptedRun(TestEnvironment::library(), 0);
        QCOMPARE(TestEnvironment::games()->at(0)->playedSeconds(), counted);
    }

    // The record of an unfinished run, as the next start finds it.
    void interruptedRunIsCountedOnce_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<qint64>("minimumMs");
        QTest::addColumn<QString>("playtime");  // the game's afterwards
        QTest::addColumn<QString>("logged");    // a diagnostic line, or nothing
        const QString game = QStringLiteral(R"("title":"Lantern Fall","console":"PC","executablePath":"/g/lantern","romPath":"","launchUrl":"")");
        const qint64 start = QDateTime(QDate(2026, 12, 14), QTime(20, 0), Qt::UTC).toMSecsSinceEpoch();
        const auto record = [&](qint64 playedBefore, qint64 runMs) {
            return QStringLiteral("{%1,\"playedBefore\":%2,\"started\":%3,\"refreshed\":%4}").arg(game).arg(playedBefore).arg(start).arg(start + runMs);
        };
        QTest::newRow("counted up to the refresh") << record(3600, 2 * 3600000 + 5 * 60000 + 30000) << qint64(10000) << "3h 5m" << "";
        QTest::newRow("shorter than the minimum") << record(3600, 9000) << qint64(10000) << "1h 0m" << "";
        QTest::newRow("counted already") << record(0, 600000) << qint64(10000) << "1h 0m"
                                         << "Interrupted run not counted: Lantern Fall (counted already, or no longer in the library)";
        QTest::newRow("another game") << record(3600, 600000).replace(QStringLiteral("/g/lantern"), QStringLiteral("/g/other")) << qint64(10000)
                                      << "1h 0m" << "Interrupted run not counted: Lantern Fall (counted already, or no longer in the library)";
        QTest::newRow("not JSON") << "{\"title\":" << qint64(0) << "1h 0m" << "Interrupted run not counted: The run record is not a JSON object";
        QTest::newRow("times reversed") << record(3600, -1000) << qint64(0) << "1h 0m"
                                        << "Interrupted run not counted: its times are missing or reversed";
        QTest::newRow("start a text") << QStringLiteral("{%1,\"playedBefore\":3600,\"started\":\"x\",\"refreshed\":5}").arg(game) << qint64(0)
                                      << "1h 0m" << "Interrupted run not counted: \"started\" is not an integer";
    }
    void interruptedRunIsCountedOnce()
    {
        QFETCH(QString, record);
        QFETCH(qint64, minimumMs);
        QFETCH(QString, playtime);
        QFETCH(QString, logged);
        Game::Fields fields;
        fields.title = QStringLiteral("Lantern Fall");
        fields.console = QStringLiteral("PC");
        fields.executablePath = QStringLiteral("/g/lantern");
        fields.playtime = QStringLiteral("1h 0m");
        libraryGame(fields);
        DataService::settings()->setCurrentRun(record);
        TestEnvironment::reopenStore();
        if (!logged.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, qPrintable(logged));

        PlayRecorder::settleInterruptedRun(TestEnvironment::library(), minimumMs);
        QCOMPARE(TestEnvironment::games()->at(0)->playtime(), playtime);
        QVERIFY(DataService::settings()->currentRun().isEmpty());
        TestEnvironment::reopenStore();
        QCOMPARE(TestEnvironment::games()->at(0)->playtime(), playtime);
        PlayRecorder::settleInterruptedRun(TestEnvironment::library(), minimumMs);
        QCOMPARE(TestEnvironment::games()->at(0)->playtime(), playtime);
    }
};

QUELO_TEST(PlayTimeTest)
#include "PlayTimeTest.moc"
