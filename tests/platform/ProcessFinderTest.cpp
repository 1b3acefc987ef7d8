#include "LaunchProbe.h"
#include "platform/ProcessFinder.h"
#include "StoreClientStandIn.h"
#include "TestEnvironment.h"
#include "TestRegistry.h"

#include <QProcess>
#include <QTest>

// The system's process list with real processes: launch_probe copies waiting in their folders.
class ProcessFinderTest : public QObject
{
    Q_OBJECT

    static QList<qint64> inside(const QString &folder) { return ProcessFinder::system().processesInside(folder); }

private slots:
    void findsProgramsInsideTheFolderOnly()
    {
        const QString games = TestEnvironment::makeFolder(QStringLiteral("Games"));
        const QString program = LaunchProbe::copyTo(games + QStringLiteral("/Lantern Fall/bin"), QStringLiteral("lantern"));
        TestEnvironment::makeFolder(QStringLiteral("Games/Lantern"));
        QVERIFY(QFile::link(games + QStringLiteral("/Lantern Fall"), games + QStringLiteral("/linked")));
        const LaunchProbe probe{TestEnvironment::makeFolder(QStringLiteral("probe-finder"))};
        probe.arm(QStringLiteral("wait"));
        QVERIFY(QProcess::startDetached(program, {}));
        QTRY_VERIFY(probe.hasStarted());

        QCOMPARE(inside(games + QStringLiteral("/Lantern Fall")), QList<qint64>{probe.pid()});
        QCOMPARE(inside(games + QStringLiteral("/Lantern Fall/")), QList<qint64>{probe.pid()});
        QCOMPARE(inside(games + QStringLiteral("/linked")), QList<qint64>{probe.pid()});
        QCOMPARE(inside(games), QList<qint64>{probe.pid()});
        QVERIFY(inside(games + QStringLiteral("/Lantern")).isEmpty());
        QVERIFY(inside(games + QStringLiteral("/Lantern Fall/bin/lantern")).isEmpty());  // a file is no folder
        QVERIFY(inside(games + QStringLiteral("/gone")).isEmpty());

        probe.release();
        QTRY_VERIFY(probe.hasEnded());
        QTRY_VERIFY(inside(games + QStringLiteral("/Lantern Fall")).isEmpty());
    }

    // A compatibility layer runs a Windows program under its own program file; the Windows path
    // it was started with tells where the game lies.
    void findsWindowsProgramsByTheirWindowsPath_data()
    {
        QTest::addColumn<QString>("folder");  // inside the test's files
        QTest::addColumn<QString>("name");    // "%1": the test's files as a Windows path on Z:
        QTest::addColumn<bool>("found");
        QTest::newRow("root drive") << "Games/Dune" << "Z:%1\\Games\\Dune\\bin\\dune.exe" << true;
        QTest::newRow("root drive, other folder") << "Games/Dune" << "Z:%1\\Games\\Dunes\\dune.exe" << false;
        QTest::newRow("drive of the layer") << "prefix/drive_c/GOG Games/Dune" << "C:\\GOG Games\\Dune\\bin\\dune.exe" << true;
        QTest::newRow("drive of the layer, lower case") << "prefix/drive_c/GOG Games/Dune" << "c:\\GOG Games\\Dune\\dune.exe" << true;
        QTest::newRow("drive of the layer, other game") << "prefix/drive_c/GOG Games/Dune" << "C:\\GOG Games\\Doom\\doom.exe" << false;
        QTest::newRow("the layer's own programs") << "prefix/drive_c/GOG Games/Dune" << "C:\\windows\\system32\\services.exe" << false;
        QTest::newRow("not a Windows path") << "Games/Dune" << "dune.exe" << false;
    }
    void findsWindowsProgramsByTheirWindowsPath()
    {
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QFETCH(bool, found);
        const QString files = TestEnvironment::makeFolder(QStringLiteral("windows"));
        const QString gameFolder = files + QLatin1Char('/') + folder;
        QDir().mkpath(gameFolder);
        const LaunchProbe probe{TestEnvironment::makeFolder(QStringLiteral("probe-windows"))};
        probe.arm(QStringLiteral("wait"));
        const StoreClientStandIn client(TestEnvironment::makeFolder(QStringLiteral("client")));
        StoreClientStandIn::startsGame(LaunchProbe::program(), name.contains(QStringLiteral("%1"))
                                           ? name.arg(QString(files).replace(QLatin1Char('/'), QLatin1Char('\\')))
                                           : name);
        QVERIFY(QProcess::startDetached(StoreClientStandIn::program(), {QStringLiteral("steam://rungameid/1")}));
        QTRY_VERIFY(probe.hasStarted());

        QCOMPARE(inside(gameFolder), found ? QList<qint64>{probe.pid()} : QList<qint64>());
        probe.release();
        QTRY_VERIFY(probe.hasEnded());
    }
};

QUELO_TEST(ProcessFinderTest)
#include "ProcessFinderTest.moc"
