/*
 * Drives the data store through closing and reopening and checks what comes back, both for values
 * it wrote itself and for files damaged on purpose. The round-trip tests fill the lists and
 * settings, reopen the store and compare. The damage tests put a hand-made file into the closed
 * store folder, open the store and look for a log warning, a raw copy of the damaged bytes and a
 * notice that can be taken once. Store, lists and folders are shared state reached through static
 * calls, so a fresh store is set up before each test. The last two tests use a key-value store
 * directly, in folders of their own, to check the order of writes.
 */
#include "model/DataService.h"
#include "model/Library.h"
#include "model/GameListWriter.h"
#include "platform/KeyValueStore.h"
#include "platform/Paths.h"
#include "StoredSettings.h"
#include "TestEnvironment.h"
#include "TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QJSEngine>
#include <QPointer>
#include <QQmlEngine>
#include <QSemaphore>
#include <QTest>
#include <QThread>

namespace {
// The object comes back without a parent and is not deleted here; the tests hand it straight to
// append() or reset() of the games list.
Game *game(const QString &title)
{
    Game::Fields f;
    f.title = title;
    f.console = QStringLiteral("PC");
    return new Game(f);
}

// Keeps the order of the list, so comparing the result also checks that records come back in the
// order they were stored.
QStringList titles()
{
    QStringList list;
    for (const Game *g : TestEnvironment::games()->items())
        list << g->title();
    return list;
}

// Closes the store before touching the file, so that an open store cannot write its own values
// over the contents. WriteOnly empties an existing file, and the local QFile flushes and closes on
// return, before the caller opens the store. A failing QVERIFY leaves this helper but not the test
// that called it.
void writeStoreFile(const QString &name, const QByteArray &contents)
{
    TestEnvironment::closeStore();
    QDir().mkpath(Paths::storeDir());
    QFile file(Paths::storeDir() + QLatin1Char('/') + name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

// Gives bare file names, sorted by name; a folder that does not exist gives an empty list, so "no
// backups" needs no special case.
QStringList backups()
{
    return QDir(Paths::backupDir()).entryList(QDir::Files);
}

// A file that cannot be opened reads as empty bytes, so a comparison with non-empty contents fails
// without a check of its own.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray readBackup(const QString &name)
{
    return readFile(Paths::backupDir() + QLatin1Char('/') + name);
}

// Fifty games as the store writes them.
QList<Game::Fields> fiftyGames()
{
    QList<Game::Fields> games;
    for (int i = 1; i <= 50; ++i) {
        Game::Fields f;
        // Titles count from 1 while list positions count from 0: games.at(24) is "Game 25".
        f.title = QStringLiteral("Game %1").arg(i);
        f.console = QStringLiteral("Nintendo 64");
        f.romPath = QStringLiteral("/roms/n64/game-%1.z64").arg(i);
        f.tags = {QStringLiteral("N64")};
        games << f;
    }
    return games;
}

// Goes through a temporary Game, so the text has the keys and defaults of toJson(); dump() without
// an indent prints it compactly, the form searched for in the stored bytes.
QByteArray storedForm(const Game::Fields &fields)
{
    return QByteArray::fromStdString(Game(fields).toJson().dump());
}

// The titles of the games whose whole stored form is in the text.
QStringList wholeIn(const QByteArray &text, const QList<Game::Fields> &games)
{
    QStringList found;
    for (const Game::Fields &fields : games) {
        // The match runs from the opening to the closing brace, so a record cut anywhere inside
        // does not count. "Game 1" is not found inside "Game 10" either, as the closing quote of
        // the title is part of the match.
        if (text.contains(storedForm(fields)))
            found << fields.title;
    }
    return found;
}

// A file where the backups folder should be, so that the folder cannot be made.
void blockBackupsFolder()
{
    // The folder has to go first, since a file cannot be created under the name of an existing
    // folder. Opening the blocker creates it empty, and it stays until cleanup() removes it.
    QDir(Paths::backupDir()).removeRecursively();
    QFile blocker(Paths::backupDir());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
}
}

// Qt Test runs each private slot as a test, once per row where a slot with the suffix _data
// supplies rows. init() and cleanup() run around every such row, so rows do not see each other's
// files.
class StoreTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestEnvironment::freshStore(); }
    void cleanup() { QFile::remove(Paths::backupDir()); }  // a blocked backups folder

    void firstRunGivesDefaults()
    {
        QCOMPARE(TestEnvironment::games()->count(), 0);
        QCOMPARE(DataService::notes()->count(), 0);
        QCOMPARE(DataService::buddies()->count(), 0);
        QCOMPARE(DataService::themes()->count(), 0);
        QCOMPARE(DataService::settings()->isDarkMode(), false);
        QCOMPARE(DataService::settings()->quickLaunch(), false);
        // Tests whether the key is there at all, which a comparison with an empty text could not
        // tell from a key stored with an empty value.
        QVERIFY(!storedSetting(QStringLiteral("userName")));
        QVERIFY(!storedSetting(QStringLiteral("profilePic")));
        QVERIFY(!storedSetting(QStringLiteral("lastFolder")));
        QVERIFY(DataService::settings()->emulators().isEmpty());
    }

    void valuesSurviveRestart()
    {
        TestEnvironment::games()->append(game(QStringLiteral("A")));
        TestEnvironment::games()->append(game(QStringLiteral("B")));
        // Games need this explicit call to be stored after a change to the list; the notes,
        // buddies and settings below are expected back after the reopen without one.
        TestEnvironment::storeLibrary();
        DataService::notes()->append(new Note(QStringLiteral("n"), QStringLiteral("c")));
        DataService::buddies()->append(new Buddy(QStringLiteral("/pics/a.png")));
        DataService::settings()->setQuickLaunch(true);
        DataService::settings()->setUserName(QStringLiteral("Ada"));
        // An empty picture is a value like any other here. The comparison after the restart
        // accepts a null or an empty text, since QString treats the two as equal.
        DataService::settings()->setProfilePic(QString());
        DataService::settings()->setLastFolder(QStringLiteral("/games"));
        QCOMPARE(DataService::settings()->userName(), QStringLiteral("Ada"));  // read back at once, before the disk
        TestEnvironment::reopenStore();
        QCOMPARE(titles(), QStringList({"A", "B"}));
        // A QObject belongs to the thread it was made on, and its queued events, deferred deletion
        // among them, are delivered there. Records made on a worker must therefore be moved to the
        // thread that uses them.
        QCOMPARE(TestEnvironment::games()->at(0)->thread(), QThread::currentThread());  // read on a worker
        QCOMPARE(DataService::notes()->at(0)->title(), QStringLiteral("n"));
        QCOMPARE(DataService::buddies()->at(0)->imagePath(), QStringLiteral("/pics/a.png"));
        QVERIFY(DataService::settings()->quickLaunch());
        QCOMPARE(DataService::settings()->userName(), QStringLiteral("Ada"));
        QCOMPARE(DataService::settings()->profilePic(), QString());
        QCOMPARE(DataService::settings()->lastFolder(), QStringLiteral("/games"));
    }

    // Records read back are held by their list (through one owner per read): the QML engine never
    // collects one it was handed, removed ones go, and reading again leaves no empty holders.
    void recordsReadBackStayWithTheirList()
    {
        for (const QString &title : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")})
            TestEnvironment::games()->append(game(title));
        TestEnvironment::storeLibrary();
        TestEnvironment::reopenStore();
        QCOMPARE(titles(), QStringList({"A", "B", "C"}));
        const QList<Game *> readBack = TestEnvironment::games()->items();
        for (Game *record : readBack) {
            // Climbs the parents until the list or the top is reached. The list need not be the
            // direct parent, since a holder may stand between; a null ancestor means the record
            // hangs on nothing that belongs to the list.
            QObject *ancestor = record->parent();
            while (ancestor && ancestor != TestEnvironment::games())
                ancestor = ancestor->parent();
            QVERIFY(ancestor);
        }

        QQmlEngine engine;
        engine.globalObject().setProperty(QStringLiteral("library"), engine.newQObject(TestEnvironment::games()));
        // Reading two records from script makes the engine wrap them, which is what could put them
        // under its garbage collector. An object with a parent is left alone by the collector.
        QVERIFY(!engine.evaluate(QStringLiteral("library.get(0).title + library.get(2).title")).isError());
        engine.collectGarbage();
        // No event loop runs inside the test, so deletions queued with deleteLater() would stay
        // pending; delivering them here makes their effect visible to the checks that follow.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QPointer<Game> first = readBack.first();
        QVERIFY(first);
        QCOMPARE(first->title(), QStringLiteral("A"));

        // Three further reads with the same stored titles: the list must replace its records each
        // time, not add to them, so three titles remain instead of twelve.
        for (int read = 0; read < 3; ++read)
            TestEnvironment::library().reload();
        QCOMPARE(titles(), QStringList({"A", "B", "C"}));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The QPointer turns null when its object is destroyed, so this shows that the old record
        // was really deleted and not merely dropped from the list.
        QVERIFY(!first);  // replaced by the newer reads
        QVERIFY2(TestEnvironment::games()->children().size() <= 4, "one holder and its three records");
    }

    void removingLastGameStoresEmptyArray()
    {
        auto *only = game(QStringLiteral("Only"));
        TestEnvironment::games()->append(only);
        // Stores one game first, so the empty array checked below has to replace a non-empty
        // value.
        TestEnvironment::storeLibrary();
        TestEnvironment::games()->remove(only);
        TestEnvironment::storeLibrary();
        // The file is read directly while the store is still open, so waiting writes must reach
        // the disk first.
        DataService::flush();
        QFile file(Paths::storeDir() + QStringLiteral("/myLibrary.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("[]"));
        TestEnvironment::reopenStore();
        QCOMPARE(TestEnvironment::games()->count(), 0);
    }

    void lastOfQuickSavesWins()
    {
        TestEnvironment::games()->append(game(QStringLiteral("first")));
        TestEnvironment::storeLibrary();
        // The second save follows with no flush between, so the first may still be waiting. After
        // the reopen the list must hold the newer state alone, not both games.
        TestEnvironment::games()->reset({game(QStringLiteral("second"))});
        TestEnvironment::storeLibrary();
        TestEnvironment::reopenStore();
        QCOMPARE(titles(), QStringList({"second"}));
    }

    void emulatorReplacementKeepsOrder()
    {
        DataService::settings()->setEmulator(QStringLiteral("PlayStation"), QStringLiteral("/emu/psx"));
        DataService::settings()->setEmulator(QStringLiteral("Nintendo 64"), QStringLiteral("/emu/n64"));
        // Sets the first key again. The expected map holds PlayStation once, with /emu/psx2, and
        // still ahead of Nintendo 64; an entry removed and added anew would end up last.
        DataService::settings()->setEmulator(QStringLiteral("PlayStation"), QStringLiteral("/emu/psx2"));
        TestEnvironment::reopenStore();
        const Settings::EmulatorMap expected = {{QStringLiteral("PlayStation"), QStringLiteral("/emu/psx2")},
                                                   {QStringLiteral("Nintendo 64"), QStringLiteral("/emu/n64")}};
        QCOMPARE(DataService::settings()->emulators(), expected);
    }

    void damagedListKeepsReadableRecordsAndABackup_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QStringList>("kept");
        // The only object is never closed, so not even its readable title counts as a whole
        // record.
        QTest::newRow("not JSON") << QByteArray("[{\"title\":\"A\"") << QStringList();
        QTest::newRow("not an array") << QByteArray("{\"title\":\"A\"}") << QStringList();
        // Type 7 is not a valid game type, so B is dropped while its neighbours on both sides are
        // kept: the text itself is sound JSON.
        QTest::newRow("one bad record") << QByteArray(R"([{"title":"A"},{"title":"B","type":7},{"title":"C"}])")
                                        << QStringList({"A", "C"});
        QTest::newRow("element not an object") << QByteArray(R"([{"title":"A"},"B"])") << QStringList({"A"});

        const QList<Game::Fields> games = fiftyGames();
        const QByteArray whole = writeStoredGames(games);
        // The cut depends on the length of the written text, not on a record boundary, so the
        // expected titles are worked out with wholeIn() instead of a fixed number.
        const QByteArray cut = whole.left(whole.size() * 2 / 3);
        QTest::newRow("fifty games, the last third cut off") << cut << wholeIn(cut, games);
        QByteArray garbled = whole;
        // A record starts with {"title", so offset 5 is the letter l of the key. A raw control
        // character is not allowed inside a JSON string, so parsing stops there.
        garbled[whole.indexOf(storedForm(games.at(24))) + 5] = '\x01';  // inside the 25th game's first key
        // Games 26 to 50 are still whole in the text but lie behind the damage, so the search is
        // limited to the first 24.
        QTest::newRow("fifty games, garbled in the middle") << garbled << wholeIn(garbled, games.mid(0, 24));
    }
    void damagedListKeepsReadableRecordsAndABackup()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QStringList, kept);
        writeStoreFile(QStringLiteral("myLibrary.json"), stored);
        // Has to be set before the store is opened, as the warning is logged during that call; the
        // test also fails if the warning does not come. The folder is escaped because a path may
        // hold characters with a meaning in a pattern.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Stored value could not be read back: myLibrary \\(.*\\); raw copy kept at ")
                                                              + QRegularExpression::escape(Paths::backupDir() + QStringLiteral("/myLibrary-"))));
        TestEnvironment::openStore(Paths::storeDir());
        QCOMPARE(titles(), kept);
        const QStringList copies = backups();
        QCOMPARE(copies.size(), 1);
        QCOMPARE(readBackup(copies.first()), stored);
        QCOMPARE(DataService::takeDamageNotice(), QStringLiteral("Unreadable saved data in store-backups"));
        QCOMPARE(DataService::takeDamageNotice(), QString());  // told once

        // The records that were kept are stored in the damaged value's place and read whole.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^Stored value could not be read back")));
        TestEnvironment::reopenStore();
        QCOMPARE(titles(), kept);
        // The same single copy as before: the second opening found nothing damaged and made no
        // further backup.
        QCOMPARE(backups(), copies);
        QCOMPARE(readBackup(copies.first()), stored);
        QCOMPARE(DataService::takeDamageNotice(), QString());
    }

    // Without a backups folder the damaged file is renamed within the store folder (a rename needs
    // no free space); a value inside the shared settings file is copied and kept as it is when the
    // copy cannot be written. The log line and the notice say what really happened.
    void blockedBackupsFolderIsToldTruthfully_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("logged");  // after the prefix, a pattern
        QTest::addColumn<bool>("keptInStore");
        const QString store = QRegularExpression::escape(Paths::storeDir());
        QTest::newRow("library") << "myLibrary.json" << QByteArray("[{\"title\":\"A\"},{")
                                 << QStringLiteral("myLibrary \\(.*\\); raw copy kept at ") + store + QStringLiteral("/myLibrary-") << true;
        QTest::newRow("settings file") << "settings.json" << QByteArray("{\"userName\":")
                                       << QStringLiteral("settings \\(not a JSON object\\); raw copy kept at ") + store + QStringLiteral("/settings-")
                                       << true;
        // The emulator map is a JSON text inside a JSON text. The outer file is sound, and the
        // inner value {"PC":5} is an object whose entry is a number where a text belongs.
        QTest::newRow("emulators value") << "settings.json" << QByteArray("{\"userName\":\"x\",\"emulators\":\"{\\\"PC\\\":5}\"}")
                                         << QStringLiteral("emulators \\(not an object of texts\\); no copy could be kept: the folder .* cannot be made")
                                         << false;
    }
    void blockedBackupsFolderIsToldTruthfully()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, stored);
        QFETCH(QString, logged);
        QFETCH(bool, keptInStore);
        writeStoreFile(file, stored);
        // Comes after the damaged file is in place and before the store opens, so the first
        // attempt to keep a copy already meets the blocked folder.
        blockBackupsFolder();
        // Takes exactly one matching message and has precedence over the failOnWarning() below, so
        // together the two lines demand one warning and turn a second into a failure.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Stored value could not be read back: ") + logged));
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^Stored value could not be read back")));
        TestEnvironment::openStore(Paths::storeDir());
        // The damaged map is met when it is asked for, so the read is needed to bring out the
        // report in the third case.
        DataService::settings()->emulators();
        DataService::settings()->emulators();  // a value without a copy is reported once
        DataService::flush();

        // The pattern needs a hyphen, which the names of raw copies have, as in myLibrary-…, while
        // settings.json and myLibrary.json do not match.
        const QStringList besideTheStore = QDir(Paths::storeDir()).entryList({QStringLiteral("*-*.json")}, QDir::Files);
        if (keptInStore) {
            QCOMPARE(besideTheStore.size(), 1);
            QCOMPARE(readFile(Paths::storeDir() + QLatin1Char('/') + besideTheStore.first()), stored);
            QCOMPARE(DataService::takeDamageNotice(), QStringLiteral("Unreadable saved data in store"));
        } else {
            QVERIFY(besideTheStore.isEmpty());
            QCOMPARE(readFile(Paths::storeDir() + QLatin1Char('/') + file), stored);  // not rewritten without a copy
            QCOMPARE(DataService::takeDamageNotice(), QStringLiteral("Unreadable saved data: no copy kept"));
        }
    }

    void damagedEmulatorMapIsKept()
    {
        DataService::settings()->setUserName(QStringLiteral("x"));  // the settings file exists
        TestEnvironment::closeStore();
        QFile settings(Paths::storeDir() + QStringLiteral("/settings.json"));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("{\"userName\":\"x\",\"emulators\":\"{\\\"PC\\\":\\\"/a\\\",\\\"PS2\\\":5}\"}");
        // The QFile lives until the end of the test and buffers what is written, so without this
        // the store could open the file before the bytes are in it.
        settings.close();
        TestEnvironment::openStore(Paths::storeDir());
        // Set after the store was opened: a damaged value inside a sound settings file is reported
        // on reading that value, not on opening.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Stored value could not be read back: emulators .*")));
        const Settings::EmulatorMap expected = {{QStringLiteral("PC"), QStringLiteral("/a")}};
        QCOMPARE(DataService::settings()->emulators(), expected);
        QCOMPARE(backups().size(), 1);
        // The copy holds the inner map as plain JSON, without the backslashes it has inside
        // settings.json, and includes the PS2 entry that was dropped from the result.
        QCOMPARE(readBackup(backups().first()), QByteArray(R"({"PC":"/a","PS2":5})"));
        QCOMPARE(DataService::settings()->emulators(), expected);  // logged once: the value now reads cleanly
    }

    void damagedSettingsFileIsKept()
    {
        writeStoreFile(QStringLiteral("settings.json"), QByteArray("{\"userName\":"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Stored value could not be read back: settings .*")));
        TestEnvironment::openStore(Paths::storeDir());
        // The file breaks off before any value, so the name falls back to empty while the bytes
        // survive in the backup.
        QVERIFY(DataService::settings()->userName().isEmpty());
        QCOMPARE(backups().size(), 1);
        QCOMPARE(readBackup(backups().first()), QByteArray("{\"userName\":"));
    }

    void storeFolderWithUnusualNameKeepsUnusualValues_data()
    {
        QTest::addColumn<QString>("folder");  // inside the test's temporary folder
        QTest::addColumn<QString>("text");    // used for titles, paths, names
        QTest::newRow("spaces") << "My Store/Quelo data" << "Moon Hopper (Europe)";
        // The text also serves as a file name within paths, so it has no slash; the quote, #, %
        // and letters outside ASCII would show up any wrong quoting or encoding on the way to disk
        // and back.
        QTest::newRow("non-ASCII letters") << QStringLiteral("Zoë's Daten/日本 ストア") << QStringLiteral("Ōkami 日本 – Zoë's #1 100%");
    }
    void storeFolderWithUnusualNameKeepsUnusualValues()
    {
        QFETCH(QString, folder);
        QFETCH(QString, text);
        const QString store = TestEnvironment::makeFolder(folder);
        // init() opened a store in the default folder; it is closed so that everything below goes
        // to the unusual one.
        TestEnvironment::closeStore();
        TestEnvironment::openStore(store);
        Game::Fields f;
        f.title = text;
        f.romPath = store + QLatin1Char('/') + text + QStringLiteral(".iso");
        TestEnvironment::games()->append(new Game(f));
        TestEnvironment::storeLibrary();
        // The line break at the end checks that the content is stored untrimmed.
        DataService::notes()->append(new Note(text, text + QLatin1Char('\n')));
        DataService::buddies()->append(new Buddy(store + QLatin1Char('/') + text + QStringLiteral(".png")));
        DataService::settings()->setUserName(text);
        DataService::settings()->setEmulator(text, store + QStringLiteral("/emu ") + text);

        TestEnvironment::closeStore();
        TestEnvironment::openStore(store);
        QCOMPARE(titles(), QStringList{text});
        QCOMPARE(TestEnvironment::games()->at(0)->romPath(), f.romPath);
        QCOMPARE(DataService::notes()->at(0)->content(), text + QLatin1Char('\n'));
        QCOMPARE(DataService::buddies()->at(0)->imagePath(), store + QLatin1Char('/') + text + QStringLiteral(".png"));
        QCOMPARE(DataService::settings()->userName(), text);
        QCOMPARE(DataService::settings()->emulators(), Settings::EmulatorMap({{text, store + QStringLiteral("/emu ") + text}}));
        QVERIFY(QDir(Paths::storeDir()).entryList(QDir::Files).isEmpty());  // nothing went to the default folder
    }

    void laterValueReplacesPendingWriteInOrder()
    {
        const QString folder = TestEnvironment::makeFolder(QStringLiteral("kv"));
        {
            KeyValueStore store(folder);
            // Sets two keys 200 times with no flush. The last round has i = 199, so the text must
            // end as "199" and the flag as false, 199 being odd. The inner scope ends the first
            // store before the second opens the same folder, so the values must be on disk by
            // then.
            for (int i = 0; i < 200; ++i) {
                store.setText(QStringLiteral("myNotes"), QString::number(i));
                store.setFlag(QStringLiteral("quickLaunch"), i % 2 == 0);
            }
        }
        KeyValueStore reopened(folder);
        QCOMPARE(*reopened.text(QStringLiteral("myNotes")), QStringLiteral("199"));
        QCOMPARE(*reopened.flag(QStringLiteral("quickLaunch")), false);
    }

    // A value set after a change of another file reaches the disk after it, also when an earlier
    // value of its own file was still waiting: a run record cleared once the library counts the
    // run is on disk until the library that counts it is.
    void laterValueIsWrittenAfterChangesMadeBeforeIt()
    {
        const QString folder = TestEnvironment::makeFolder(QStringLiteral("kv-order"));
        const auto settingsOnDisk = [&] {
            QFile file(folder + QStringLiteral("/settings.json"));
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        KeyValueStore store(folder);
        store.setText(QStringLiteral("currentRun"), QStringLiteral("started"));
        // Puts "started" on disk, the state that must still be there while the library is being
        // written.
        store.flush();

        QSemaphore writerBusy;
        QSemaphore goOn;
        // The function runs on the store's writer thread: it reports that it has begun and then
        // blocks until goOn is released. Run on the calling thread, it would wait for a release
        // that comes only further down.
        store.setListValue(QStringLiteral("myNotes"), [&] {
            writerBusy.release();
            goOn.acquire();
            return QByteArray("[]");
        });
        writerBusy.acquire();  // what follows waits behind the notes
        store.setText(QStringLiteral("currentRun"), QStringLiteral("refreshed"));
        QByteArray settingsWhileLibraryIsWritten;
        // Looks at the settings file at the moment the library's bytes are asked for, thus before
        // the library itself can be on disk.
        store.setListValue(QStringLiteral("myLibrary"), [&] {
            settingsWhileLibraryIsWritten = settingsOnDisk();
            return QByteArray("[]");
        });
        // Replaces the waiting "refreshed" but must not take over its place ahead of the library,
        // or the record would be gone before the library counts the run.
        store.remove(QStringLiteral("currentRun"));
        goOn.release();
        // Also makes sure that both functions have run before the local variables they refer to go
        // out of scope.
        store.flush();

        QVERIFY2(settingsWhileLibraryIsWritten.contains("\"currentRun\":\"started\""), settingsWhileLibraryIsWritten.constData());
        QVERIFY(!settingsOnDisk().contains("currentRun"));
    }
};

QUELO_TEST(StoreTest)
#include "StoreTest.moc"
