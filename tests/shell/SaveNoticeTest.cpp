#include "TestEnvironment.h"
#include "model/Library.h"
#include "model/DataService.h"
#include "model/Game.h"
#include "platform/Paths.h"
#include "shell/QueloShellState.h"
#include "SmallDisk.h"
#include "TestRegistry.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {
QList<Game *> newGames(int count)
{
    QList<Game *> games;
    for (int i = 0; i < count; ++i) {
        Game::Fields fields;
        fields.title = QStringLiteral("Imported %1").arg(i);
        games << new Game(fields);
    }
    return games;
}

QString diskFull()
{
    return QStringLiteral("Could not save your changes: the disk is full. (Quelo/store)");
}
}

// A save that fails is told in the status line in place of what the change said ("Imported 3
// games."), once while nothing changes, and so is the first save that succeeds again. The store is
// on a small file system of the test's own (run as root; skipped elsewhere).
class SaveNoticeTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<SmallDisk> disk;

private slots:
    void init()
    {
        if (!SmallDisk::available())
            QSKIP("needs root for a mount namespace of its own");
        TestEnvironment::closeStore();
        disk = std::make_unique<SmallDisk>(Paths::dataDir(), 256 * 1024);
        QVERIFY(disk->mounted());
        TestEnvironment::openStore(Paths::storeDir());
        DataService::settings()->setUserName(QStringLiteral("Mira"));
        DataService::flush();
    }
    void cleanup()
    {
        TestEnvironment::closeStore();
        disk.reset();
        TestEnvironment::freshStore();
    }

    void failedSaveIsToldInsteadOfDoneAndSoIsItsRecovery()
    {
        QueloShellState shell;
        shell.decideStartup();
        QCOMPARE(shell.statusMessage(), QStringLiteral("Ready."));
        QVERIFY(disk->fill());

        QSignalSpy changes(&shell, &QueloShellState::statusMessageChanged);
        TestEnvironment::library().addGames(newGames(3));
        QCOMPARE(shell.statusMessage(), QStringLiteral("Imported 3 games."));
        QTRY_COMPARE(shell.statusMessage(), diskFull());
        // A further change failing alike leaves the notice as it is.
        DataService::settings()->setDarkMode(true);
        DataService::flush();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(shell.statusMessage(), diskFull());
        QCOMPARE(changes.size(), 2);

        disk->makeRoom();
        QTRY_COMPARE_WITH_TIMEOUT(shell.statusMessage(), QStringLiteral("Your changes are saved again."), KeyValueStore::retryIntervalMs * 3);
        QCOMPARE(changes.size(), 3);
        TestEnvironment::reopenStore();
        QCOMPARE(TestEnvironment::games()->count(), 3);
    }

    // Found while the start-up screen shows: told once the library is on screen.
    void failureBeforeTheScreenIsReadyIsToldWhenItIs()
    {
        QVERIFY(disk->setReadOnly(true));
        DataService::settings()->setDarkMode(true);
        DataService::flush();
        QCoreApplication::sendPostedEvents();
        QueloShellState shell;
        QCOMPARE(shell.statusMessage(), QStringLiteral("Initializing..."));
        shell.decideStartup();
        QCOMPARE(shell.statusMessage(), QStringLiteral("Could not save your changes: the folder cannot be written. (Quelo/store)"));
        QVERIFY(disk->setReadOnly(false));
    }
};

QUELO_TEST(SaveNoticeTest)
#include "SaveNoticeTest.moc"
