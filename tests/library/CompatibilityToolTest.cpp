/*
 * Cross-compiles a small console program for Windows, launches it as a PC game and reads back the
 * arguments it printed. The steps build on each other: the variables for Wine are set before
 * anything can start it, EmulatorSetup must have reported its finds before the launch, and the
 * output log is read once no game is running any more.
 */
#include "model/DataService.h"
#include "model/EmulatorSetup.h"
#include "model/Library.h"
#include "model/Game.h"
#include "library/GameLauncher.h"
#include "platform/Paths.h"
#include "TestEnvironment.h"
#include "TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

// A Windows program added as a PC game runs through Debian's Wine, found by itself, with its
// arguments exact. Wine's first start makes its prefix (a temporary one here), which takes a while.
class CompatibilityToolTest : public QObject
{
    Q_OBJECT

private slots:
    void aWindowsProgramRunsThroughWine()
    {
        const QString compiler = QStandardPaths::findExecutable(QStringLiteral("x86_64-w64-mingw32-gcc"));
        if (compiler.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("wine")).isEmpty())
            QFAIL("wine and gcc-mingw-w64-x86-64 are not installed (scripts/packages.sh installs them)");
        const QString root = TestEnvironment::makeFolder(QStringLiteral("wine"));
        QFile source(root + QStringLiteral("/echo.c"));
        QVERIFY(source.open(QIODevice::WriteOnly));
        source.write("#include <stdio.h>\nint main(int argc, char **argv) {\n"
                     "  for (int i = 1; i < argc; ++i) printf(\"arg %d: [%s]\\n\", i, argv[i]);\n  return 0;\n}\n");
        source.close();
        const QString program = root + QStringLiteral("/Echo Game/echo game.exe");
        QDir().mkpath(QFileInfo(program).path());
        QProcess build;
        build.start(compiler, {QStringLiteral("-o"), program, source.fileName()});
        QVERIFY(build.waitForFinished(60000));
        QCOMPARE(build.exitCode(), 0);

        // The prefix goes into the test's own folder, so a Wine started with this environment
        // leaves the user's own prefix alone.
        qputenv("WINEPREFIX", (root + QStringLiteral("/prefix")).toLocal8Bit());
        qputenv("WINEDEBUG", "-all");
        qputenv("WINEDLLOVERRIDES", "mscoree,mshtml=");  // no offer to install Mono or Gecko
        DataService::settings()->setFoundEmulators(QString());
        // The spy exists before load() is called, so the signal is caught however early it comes.
        QSignalSpy found(EmulatorSetup::instance(), &EmulatorSetup::found);
        EmulatorSetup::instance()->load();
        QVERIFY(found.wait(10000));

        Game::Fields fields;
        fields.title = QStringLiteral("Echo Game");
        fields.console = QStringLiteral("PC");
        fields.executablePath = program;
        // Three arguments are expected from this line: the quotes only group "two words" and are
        // dropped, and $HOME stays as written, since no shell may expand it.
        fields.arguments = QStringLiteral("\"two words\" $HOME -dash");
        Game game(fields);
        GameLauncher launcher(TestEnvironment::library());
        QString status;
        connect(&launcher, &GameLauncher::statusChanged, this, [&status](const QString &text) { status = text; });
        launcher.launchGame(&game);
        QTRY_VERIFY_WITH_TIMEOUT(launcher.runningGame() == nullptr, 120000);
        QCOMPARE(status, QStringLiteral("Ready."));

        QFile output(Paths::gameOutputLogFile());
        QVERIFY(output.open(QIODevice::ReadOnly));
        const QByteArray text = output.readAll();
        // Windows C runtimes write a line feed in text mode as carriage return and line feed, so
        // either line end is accepted.
        QVERIFY2(text.contains("arg 1: [two words]\r\narg 2: [$HOME]\r\narg 3: [-dash]")
                     || text.contains("arg 1: [two words]\narg 2: [$HOME]\narg 3: [-dash]"),
                 text.constData());
        qunsetenv("WINEPREFIX");
        qunsetenv("WINEDEBUG");
        qunsetenv("WINEDLLOVERRIDES");
    }
};

QUELO_TEST(CompatibilityToolTest)
#include "CompatibilityToolTest.moc"
