#include "QueloProcess.h"
#include "TestEnvironment.h"
#include "TestRegistry.h"
#include "X11Desktop.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>
#include <QWindow>

namespace {
// Every file of a folder with its size and time of last change.
QStringList filesWithTimes(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo file(it.next());
        files << QStringLiteral("%1 %2 %3").arg(file.filePath()).arg(file.size()).arg(file.lastModified().toMSecsSinceEpoch());
    }
    files.sort();
    return files;
}
}

// Quelo started twice by one user, as real processes on the test display: the second start hands
// over to the first and ends, or, when it cannot reach it, leaves the store alone and says why.
class SingleInstanceTest : public QObject
{
    Q_OBJECT

    QString m_home;

    void startFirst(QueloProcess &first)
    {
        QVERIFY2(first.start(), first.output().constData());
    }

private slots:
    void init() { m_home = TestEnvironment::makeFolder(QStringLiteral("home-%1").arg(QTest::currentTestFunction())); }

    void secondStartBringsTheFirstToTheFrontAndEnds()
    {
        QueloProcess first(m_home);
        startFirst(first);
        QWindow other;  // another program's window over Quelo's, with the keyboard
        other.setGeometry(first.frame());
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        X11Desktop::focus(other.winId());
        QTRY_COMPARE(X11Desktop::focusedWindow(), X11Desktop::WindowId(other.winId()));

        QueloProcess second(m_home);
        QVERIFY(!second.start());
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QTRY_COMPARE(X11Desktop::focusedWindow(), first.window());
        QTRY_VERIFY(X11Desktop::stackingOrder().indexOf(first.window())
                    > X11Desktop::stackingOrder().indexOf(X11Desktop::WindowId(other.winId())));
        QVERIFY(first.isRunning());
        QCOMPARE(X11Desktop::windowsOf(first.pid()), QList<X11Desktop::WindowId>{first.window()});
    }

    // Under a real window manager (Openbox), a minimised Quelo comes back from the taskbar with
    // the keyboard.
    void minimisedFirstComesBack()
    {
        QProcess windowManager;
        windowManager.start(QStringLiteral("openbox"), {});
        QVERIFY(windowManager.waitForStarted());
        auto stop = qScopeGuard([&windowManager] {
            windowManager.terminate();
            windowManager.waitForFinished();
        });
        QTRY_VERIFY(X11Desktop::rootProperty(QStringLiteral("_NET_SUPPORTING_WM_CHECK")).contains(QStringLiteral("window id")));

        QueloProcess first(m_home);
        startFirst(first);
        X11Desktop::minimize(first.window());
        QTRY_VERIFY(X11Desktop::isMinimized(first.window()));

        QueloProcess second(m_home);
        QVERIFY(!second.start());
        QCOMPARE(second.exitCode(), 0);
        QTRY_VERIFY(!X11Desktop::isMinimized(first.window()));
        QTRY_COMPARE(X11Desktop::focusedWindow(), first.window());
    }

    void twoStartsAtOnceMakeOneWindow()
    {
        QueloProcess one(m_home);
        QueloProcess two(m_home);
        QVERIFY(one.launch());
        QVERIFY(two.launch());
        QTRY_VERIFY_WITH_TIMEOUT(!one.isRunning() || !two.isRunning(), 30000);
        QueloProcess &ended = one.isRunning() ? two : one;
        QueloProcess &running = one.isRunning() ? one : two;
        QCOMPARE(ended.exitCode(), 0);
        QVERIFY2(running.waitForWindow(), running.output().constData());
    }

    // Another session's Quelo (its own runtime folder) holds the store: the second start does not
    // read or write it and says who has it.
    void unreachableFirstKeepsTheStoreItsOwn()
    {
        QueloProcess first(m_home);
        startFirst(first);
        const QStringList storeBefore = filesWithTimes(first.storeDir());

        QueloProcess second(m_home);
        second.setEnvironment(QStringLiteral("XDG_RUNTIME_DIR"), TestEnvironment::makeFolder(QStringLiteral("other-session")));
        second.setEnvironment(QStringLiteral("DISPLAY"), QString());  // no display: the message goes to stderr only
        QVERIFY(!second.start());
        QCOMPARE(second.exitCode(), 1);
        const QString said = QString::fromLocal8Bit(second.output());
        QVERIFY2(said.contains(QStringLiteral("Quelo is already running (process %1 ").arg(first.pid())), qPrintable(said));
        QVERIFY2(said.contains(first.storeDir()), qPrintable(said));
        QCOMPARE(filesWithTimes(first.storeDir()), storeBefore);
        QVERIFY(first.isRunning());
    }

    // A data folder that cannot hold the lock (here a file stands where it should be): the start says
    // so at once and ends.
    void unwritableDataFolderIsTold()
    {
        QueloProcess quelo(m_home);
        QVERIFY(QDir().mkpath(m_home + QStringLiteral("/.local/share")));
        QFile blocker(m_home + QStringLiteral("/.local/share/Quelo"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        quelo.setEnvironment(QStringLiteral("DISPLAY"), QString());
        QVERIFY(!quelo.start());
        QCOMPARE(quelo.exitCode(), 1);
        const QString said = QString::fromLocal8Bit(quelo.output());
        QVERIFY2(said.contains(QStringLiteral("Quelo cannot keep your games in %1: it cannot write there.")
                                   .arg(m_home + QStringLiteral("/.local/share/Quelo"))),
                 qPrintable(said));
    }

    // A Quelo that was killed leaves its lock and socket behind; the next start takes them over.
    void killedFirstLeavesNoLockBehind()
    {
        QueloProcess first(m_home);
        startFirst(first);
        first.kill();
        QVERIFY(QFileInfo::exists(first.storeDir() + QStringLiteral(".lock")));

        QueloProcess next(m_home);
        QVERIFY2(next.start(), next.output().constData());
        QueloProcess third(m_home);
        QVERIFY(!third.start());
        QCOMPARE(third.exitCode(), 0);
    }
};

QUELO_TEST(SingleInstanceTest)
#include "SingleInstanceTest.moc"
