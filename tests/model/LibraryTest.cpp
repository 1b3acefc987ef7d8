/*
 * Makes changes through the game library against a real store on disk and checks that they are
 * still there after the store is closed and opened again. Before each test a new store gets one
 * saved game, so the tests can count on what row 0 holds. The table-driven test carries two
 * callbacks per row, one that makes the change and one that judges the list read back, while an
 * inotify watch counts the writes in between. The other tests cover adding in bulk, pointers to
 * games that have left, covers saved late and a disk that runs full.
 */
#include "model/DataService.h"
#include "model/Library.h"
#include "platform/Paths.h"
#include "SmallDisk.h"
#include "TestEnvironment.h"
#include "TestRegistry.h"

#include <QSignalSpy>
#include <QSocketNotifier>
#include <QTest>
#include <functional>
#include <string_view>
#include <sys/inotify.h>
#include <unistd.h>

namespace {
using Change = std::function<void(Library &, Game *)>;
using Check = std::function<bool(const GameListModel &)>;

Game *newGame(const QString &title)
{
    Game::Fields fields;
    fields.title = title;
    fields.console = QStringLiteral("PC");
    fields.executablePath = QStringLiteral("/games/") + title;
    return new Game(fields);
}

// The list must hold at least one game; the reference is good only as long as that game lives.
const Game &first(const GameListModel &games)
{
    return *games.at(0);
}

// Counts the times the library's file was put in place in the store's folder.
class LibraryWrites
{
public:
    // Non-blocking, so that count() can read until nothing is left and return instead of waiting
    // for another event. Events are queued only from the moment the watch is added, so the object
    // has to exist before the change it measures.
    LibraryWrites() : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        // Only a rename into the folder is reported. Writing to a file already there raises no
        // such event, so a file prepared under another name and then moved into place counts once.
        inotify_add_watch(m_fd, QFile::encodeName(Paths::storeDir()).constData(), IN_MOVED_TO);
    }
    ~LibraryWrites() { ::close(m_fd); }
    // A copy would share the descriptor, and both destructors would close it.
    LibraryWrites(const LibraryWrites &) = delete;
    LibraryWrites &operator=(const LibraryWrites &) = delete;

    // Flushes the store first, so that a write still waiting is counted too. The total is kept
    // between calls and never reset: a second call returns the earlier writes plus the new ones.
    int count()
    {
        DataService::flush();
        // One read can return several events back to back; the alignment is what lets the start of
        // the buffer be read as an inotify_event.
        alignas(inotify_event) char buffer[4096];
        ssize_t length;
        // With the queue empty the read gives -1, which ends the loop just as 0 would.
        while ((length = ::read(m_fd, buffer, sizeof(buffer))) > 0) {
            for (char *p = buffer; p < buffer + length;) {
                const auto *event = reinterpret_cast<const inotify_event *>(p);
                // An event without a name has len 0. A name may be padded with null bytes, and the
                // string_view built from the pointer stops at the first of them, so the padding
                // does not spoil the comparison.
                if (event->len > 0 && std::string_view(event->name) == "myLibrary.json")
                    ++m_count;
                // Events differ in size: the header is followed by len bytes of name and padding,
                // and stepping by the header alone would land inside the name.
                p += sizeof(inotify_event) + event->len;
            }
        }
        return m_count;
    }

private:
    int m_fd;
    int m_count = 0;
};
}

// QTest columns hold only types known to the meta-object system, and the declaration has to stand
// outside any namespace.
Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(Check)

// The owner of the game library against the real store in the test's folder: every change is on
// disk with it (read back as the next start would), and a save that fails is told.
class LibraryTest : public QObject
{
    Q_OBJECT

    Library &library() { return TestEnvironment::library(); }
    // Asked for anew on each call, so a test that has reopened the store works on the list the
    // environment holds then.
    GameListModel &games() { return *TestEnvironment::games(); }

private slots:
    void init()
    {
        TestEnvironment::freshStore();
        library().addGame(newGame(QStringLiteral("Lantern Fall")));
        // The write of the first game has to land here. Left waiting, it could fall into the count
        // of a test that expects an exact number of writes.
        DataService::flush();
    }

    void changeIsStoredWithIt_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<Check>("stored");
        // A new game goes to the front, which is why the check looks for it at row 0 with the
        // first game behind it.
        QTest::newRow("added") << Change([](Library &library, Game *) { library.addGame(newGame(QStringLiteral("Moss Garden"))); })
                               << Check([](const GameListModel &games) {
                                      return games.count() == 2 && games.at(0)->title() == QLatin1String("Moss Garden");
                                  });
        // A failing QVERIFY in here leaves only the lambda; the failure is recorded, but the test
        // function carries on after the call.
        QTest::newRow("removed") << Change([](Library &library, Game *game) { QVERIFY(library.removeGame(game)); })
                                 << Check([](const GameListModel &games) { return games.count() == 0; });
        QTest::newRow("favourite") << Change([](Library &library, Game *game) { library.toggleFavourite(game); })
                                   << Check([](const GameListModel &games) { return first(games).isFavourite(); });
        QTest::newRow("cover") << Change([](Library &library, Game *game) { library.setCover(game, QStringLiteral("/covers/lantern.png"), true); })
                               << Check([](const GameListModel &games) {
                                      return first(games).imagePath() == QLatin1String("/covers/lantern.png") && first(games).isCustomImage();
                                  });
        QTest::newRow("play") << Change([](Library &library, Game *game) { library.recordPlay(game, 3600, QDateTime::currentDateTimeUtc()); })
                              << Check([](const GameListModel &games) { return first(games).playedSeconds() == 3600; });
        // The source counts in minutes while recordPlay takes seconds: 90 must come back as 90 *
        // 60 = 5400 played seconds.
        QTest::newRow("history") << Change([](Library &library, Game *game) {
            QCOMPARE(library.updateFromSource({{game, 90, QDateTime::currentDateTimeUtc(), std::nullopt}}), 1);
        }) << Check([](const GameListModel &games) { return first(games).playedSeconds() == 90 * 60; });
        QTest::newRow("title") << Change([](Library &library, Game *game) { library.rename(game, QStringLiteral("Lantern Fall II")); })
                               << Check([](const GameListModel &games) { return first(games).title() == QLatin1String("Lantern Fall II"); });
        QTest::newRow("executable") << Change([](Library &library, Game *game) { library.setExecutable(game, QStringLiteral("/games/other")); })
                                    << Check([](const GameListModel &games) { return first(games).executablePath() == QLatin1String("/games/other"); });
        QTest::newRow("launch") << Change([](Library &library, Game *game) {
            // The whole set is copied, one member changed and the set handed back, so the other
            // launch settings keep their values.
            Game::Launch launch = game->launch();
            launch.arguments = QStringLiteral("--windowed");
            library.setLaunch(game, launch);
        }) << Check([](const GameListModel &games) { return first(games).arguments() == QLatin1String("--windowed"); });
        QTest::newRow("console") << Change([](Library &library, Game *game) { library.setConsole(game, QStringLiteral("Nintendo 64")); })
                                 << Check([](const GameListModel &games) { return first(games).console() == QLatin1String("Nintendo 64"); });
    }

    void changeIsStoredWithIt()
    {
        QFETCH(Change, change);
        QFETCH(Check, stored);
        LibraryWrites writes;
        change(library(), games().at(0));
        QCOMPARE(writes.count(), 1);
        // Without reopening, the check would look at the objects just changed in memory and pass
        // even if nothing had reached the disk.
        TestEnvironment::reopenStore();
        QVERIFY(stored(games()));
    }

    // An import of many games: one row change at the front, in their order, and one write.
    void addingManyIsOneChangeAndOneSave()
    {
        QSignalSpy inserted(&games(), &QAbstractItemModel::rowsInserted);
        QSignalSpy added(&library(), &Library::gamesAdded);
        LibraryWrites writes;
        library().addGames({newGame(QStringLiteral("A")), newGame(QStringLiteral("B")), newGame(QStringLiteral("C"))});
        QCOMPARE(inserted.size(), 1);
        // The signal's arguments are parent, first row and last row: three games at the front are
        // one insertion from 0 to 2.
        QCOMPARE(inserted.at(0).at(1).toInt(), 0);
        QCOMPARE(inserted.at(0).at(2).toInt(), 2);
        QCOMPARE(added.size(), 1);
        QCOMPARE(writes.count(), 1);
        TestEnvironment::reopenStore();
        QStringList titles;
        for (const Game *game : games().items())
            titles << game->title();
        QCOMPARE(titles, QStringList({"A", "B", "C", "Lantern Fall"}));
    }

    // A game that already left (a rescan made new objects) is not removed twice, and nothing is told.
    void removingAGameNoLongerThereDoesNothing()
    {
        // Taken before the reload, so it points to an object the list has since replaced by a new
        // one for the same game.
        Game *old = games().at(0);
        library().reload();
        QSignalSpy removed(&library(), &Library::gameRemoved);
        LibraryWrites writes;
        QVERIFY(!library().removeGame(old));
        QVERIFY(!library().removeGame(nullptr));
        QCOMPARE(removed.size(), 0);
        QCOMPARE(writes.count(), 0);
        QCOMPARE(games().count(), 1);
    }

    // A cover found on the web waits for the others found soon after; the store's closing saves it.
    void foundCoverIsSavedLaterOrOnClosing()
    {
        LibraryWrites writes;
        library().setFoundCover(games().at(0), QStringLiteral("https://covers.test/lantern.png"));
        // count() flushes, so the 0 also shows that a flush alone does not push the waiting cover
        // out.
        QCOMPARE(writes.count(), 0);
        TestEnvironment::reopenStore();
        QCOMPARE(games().at(0)->imagePath(), QStringLiteral("https://covers.test/lantern.png"));
        QVERIFY(!games().at(0)->isCustomImage());
    }

    void failedSaveIsToldAndSoIsItsRecovery()
    {
        if (!SmallDisk::available())
            QSKIP("needs root for a mount namespace of its own");
        // The store is closed before the small disk goes over its folder and opened after, so that
        // its files are opened on the new disk.
        TestEnvironment::closeStore();
        SmallDisk disk(Paths::dataDir(), 256 * 1024);
        QVERIFY(disk.mounted());
        TestEnvironment::openStore(Paths::storeDir());
        library().addGame(newGame(QStringLiteral("Tin Orchard")));
        DataService::flush();
        // Takes away a notice that may already be waiting, so that the next one taken belongs to
        // the failing save.
        DataService::takeSaveNotice();
        QSignalSpy notice(DataService::instance(), &DataService::saveNoticeChanged);
        QVERIFY(disk.fill());

        library().setFavourite(games().at(0), true);
        QVERIFY(notice.wait());
        QCOMPARE(DataService::takeSaveNotice(), QStringLiteral("Could not save your changes: the disk is full. (Quelo/store)"));
        disk.makeRoom();
        // The save is tried again on a timer; three intervals leave room for a slow machine.
        QVERIFY(notice.wait(KeyValueStore::retryIntervalMs * 3));
        QCOMPARE(DataService::takeSaveNotice(), QStringLiteral("Your changes are saved again."));
        TestEnvironment::reopenStore();
        QVERIFY(games().at(0)->isFavourite());
        // The disk is unmade when the function returns, so the store has to let go of its files
        // before that.
        TestEnvironment::closeStore();
    }
};

QUELO_TEST(LibraryTest)
#include "LibraryTest.moc"
