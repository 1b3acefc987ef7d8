#include "model/DataService.h"
#include "TestEnvironment.h"
#include "TestRegistry.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>

namespace {
const QString writer = QStringLiteral(QUELO_HELPER_DIR "/store_writer");

// How often the writer is killed: QUELO_CRASH_ROUNDS from the environment, 50 by default.
int killRounds()
{
    bool ok = false;
    const int rounds = qEnvironmentVariableIntValue("QUELO_CRASH_ROUNDS", &ok);
    return ok && rounds > 0 ? rounds : 50;
}

// Every loaded game must come from one generation, with that generation's number of games.
bool holdsOneCompleteGeneration(QString *why)
{
    const auto games = TestEnvironment::games()->items();
    if (games.isEmpty()) {
        *why = QStringLiteral("empty library");
        return false;
    }
    const QString title = games.first()->title();
    const int generation = title.mid(4).toInt();
    if (games.size() != 500 + generation % 7 * 100) {
        *why = QStringLiteral("%1 games for %2").arg(games.size()).arg(title);
        return false;
    }
    for (const Game *game : games) {
        if (game->title() != title) {
            *why = QStringLiteral("mixed generations");
            return false;
        }
    }
    return DataService::settings()->userName().startsWith(QStringLiteral("gen-"));
}
}

class StoreCrashTest : public QObject
{
    Q_OBJECT

private slots:
    void killedWriterLeavesOneCompleteState()
    {
        const QString folder = TestEnvironment::makeFolder(QStringLiteral("crash-store"));
        TestEnvironment::closeStore();
        const int rounds = killRounds();
        QElapsedTimer clock;
        clock.start();
        for (int round = 0; round < rounds; ++round) {
            QProcess process;
            process.start(writer, {folder, QStringLiteral("loop")});
            QVERIFY(process.waitForStarted());
            QVERIFY(process.waitForReadyRead(10000));  // at least one generation saved
            QTest::qWait(int(QRandomGenerator::global()->bounded(60)));
            process.kill();
            QVERIFY(process.waitForFinished());

            QTest::failOnWarning(QRegularExpression(QStringLiteral(".*could not be read back.*")));
            TestEnvironment::openStore(folder);
            QString why;
            QVERIFY2(holdsOneCompleteGeneration(&why), qPrintable(QStringLiteral("round %1: %2").arg(round).arg(why)));
            TestEnvironment::closeStore();
        }
        qInfo("%d kills, each reload one complete generation, %.1f s", rounds, double(clock.elapsed()) / 1000);
        TestEnvironment::freshStore();
    }

    void normalExitFinishesPendingWrites()
    {
        const QString folder = TestEnvironment::makeFolder(QStringLiteral("exit-store"));
        QProcess process;
        process.start(writer, {folder, QStringLiteral("exit")});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 0);
        TestEnvironment::openStore(folder);
        QCOMPARE(TestEnvironment::games()->count(), 20000);
        QCOMPARE(DataService::settings()->userName(), QStringLiteral("gen-1"));
        TestEnvironment::freshStore();
    }
};

QUELO_TEST(StoreCrashTest)
#include "StoreCrashTest.moc"
