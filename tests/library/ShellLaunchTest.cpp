#include "model/DataService.h"
#include "model/Game.h"
#include "LaunchProbe.h"
#include "shell/QueloShellState.h"
#include "TestEnvironment.h"
#include "TestRegistry.h"

#include <QTest>
#include <memory>

namespace {
// A game of the library whose program is the launch probe.
Game *addProbeGame(const QString &title)
{
    Game::Fields fields;
    fields.title = title;
    fields.executablePath = LaunchProbe::program();
    auto *game = new Game(fields);
    TestEnvironment::games()->append(game);
    return game;
}
}

// Launching through the shell: the overlay and the control centre close, the curtain's game is
// the shell's running game, and a game outlives the shell that started it.
class ShellLaunchTest : public QObject
{
    Q_OBJECT

private slots:
    void launchClosesOverlaysAndGameOutlivesTheShell()
    {
        Game *game = addProbeGame(QStringLiteral("Long Game"));
        const LaunchProbe probe{TestEnvironment::makeFolder(QStringLiteral("probe-shell"))};
        probe.arm(QStringLiteral("wait"));

        auto shell = std::make_unique<QueloShellState>();
        shell->openDetails(game);
        shell->setShowControlCenter(true);
        shell->launchGame(game);
        QCOMPARE(shell->selectedGame(), nullptr);
        QVERIFY(!shell->showControlCenter());
        QCOMPARE(shell->runningGame(), game);
        QCOMPARE(shell->statusMessage(), QStringLiteral("Launching Long Game..."));
        QTRY_VERIFY(probe.hasStarted());

        shell.reset();  // the launcher quits
        QTest::qWait(200);
        QVERIFY(!probe.hasEnded());
        probe.release();
        QTRY_VERIFY(probe.hasEnded());
    }

    void returnDropsTheCurtain()
    {
        Game *game = addProbeGame(QStringLiteral("Short Game"));
        const LaunchProbe probe{TestEnvironment::makeFolder(QStringLiteral("probe-shell-return"))};
        probe.arm(QStringLiteral("wait"));

        QueloShellState shell;
        shell.launchGame(game);
        QTRY_VERIFY(probe.hasStarted());
        shell.exitGame();
        QCOMPARE(shell.runningGame(), nullptr);
        QCOMPARE(shell.statusMessage(), QStringLiteral("Ready."));
        QTRY_VERIFY(probe.isGone());  // asked to end, it did
    }
};

QUELO_TEST(ShellLaunchTest)
#include "ShellLaunchTest.moc"
