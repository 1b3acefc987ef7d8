#include "TestEnvironment.h"
#include "model/DataService.h"
#include "model/Game.h"
#include "model/Note.h"
#include "platform/Paths.h"
#include "SmallDisk.h"
#include "TestRegistry.h"

#include <QDirIterator>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <sys/stat.h>

namespace {
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(cannot be read)");
}

QString storeFile(const QString &name)
{
    return Paths::storeDir() + u'/' + name;
}

void addGames(int count, const QString &prefix)
{
    for (int i = 0; i < count; ++i) {
        Game::Fields fields;
        fields.title = prefix + QString::number(i);
        fields.executablePath = QStringLiteral("/games/%1%2/run").arg(prefix).arg(i);
        TestEnvironment::games()->append(new Game(fields));
    }
    TestEnvironment::storeLibrary();
}

void addNote(const QString &title)
{
    DataService::notes()->insert(0, new Note(title, QStringLiteral("Remember the cave behind the waterfall.")));
}

// The three kinds of value the user changes most: the library, a setting, the notes.
struct StoredFiles {
    QByteArray library = bytesOf(storeFile(QStringLiteral("myLibrary.json")));
    QByteArray settings = bytesOf(storeFile(QStringLiteral("settings.json")));
    QByteArray notes = bytesOf(storeFile(QStringLiteral("myNotes.json")));
    bool operator==(const StoredFiles &) const = default;
};

char *toString(const StoredFiles &files)
{
    return qstrdup(QByteArray::number(files.library.size()) + " + " + QByteArray::number(files.settings.size()) + " + "
                   + QByteArray::number(files.notes.size()) + " bytes");
}

QStringList leftovers()
{
    QStringList names;
    for (QDirIterator it(Paths::storeDir(), {QStringLiteral("*.saving")}, QDir::Files | QDir::Hidden); it.hasNext();)
        names << it.next();
    return names;
}
}

// Saves on a disk that is full or read-only, and values that cannot be read, on a small file system
// of the test's own that holds the store and the log (run as root, in a mount namespace of the test
// process's own; skipped elsewhere).
class StoreFailureTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<SmallDisk> disk;
    QString notice;  // the last save notice the user was given

    // A library of 20 games, a user name and light mode, two notes, all on the small disk.
    void seed()
    {
        DataService::settings()->setUserName(QStringLiteral("Mira"));
        DataService::settings()->setDarkMode(false);
        addGames(20, QStringLiteral("Old "));
        addNote(QStringLiteral("First"));
        addNote(QStringLiteral("Second"));
        DataService::flush();
    }

    // An import of 3 games, dark mode, a third note.
    void change()
    {
        addGames(3, QStringLiteral("New "));
        DataService::settings()->setDarkMode(true);
        addNote(QStringLiteral("Third"));
        DataService::flush();
    }

    void verifyChangesArrived()
    {
        TestEnvironment::reopenStore();
        QCOMPARE(TestEnvironment::games()->count(), 23);
        QCOMPARE(DataService::notes()->count(), 3);
        QVERIFY(DataService::settings()->isDarkMode());
        QCOMPARE(DataService::settings()->userName(), QStringLiteral("Mira"));
    }

    static QString failureText(const char *why)
    {
        return QString::fromLatin1(why) + QStringLiteral(" (Quelo/store)");
    }

private slots:
    void init()
    {
        if (!SmallDisk::available())
            QSKIP("needs root for a mount namespace of its own");
        TestEnvironment::closeStore();
        disk = std::make_unique<SmallDisk>(Paths::dataDir(), 256 * 1024);
        QVERIFY(disk->mounted());
        QFile::remove(Paths::fallbackLogFile());
        TestEnvironment::openStore(Paths::storeDir());
        notice.clear();
        connect(DataService::instance(), &DataService::saveNoticeChanged, this, [this] { notice = DataService::takeSaveNotice(); });
    }
    void cleanup()
    {
        disconnect(DataService::instance(), nullptr, this, nullptr);
        TestEnvironment::closeStore();
        disk.reset();
        TestEnvironment::freshStore();
    }

    // Every byte of the old files stays; the user is told once, in the status text's words; the
    // reason is in the log (beside the cache, the log's own disk being full); with room again, the
    // changes kept in memory reach the disk by themselves.
    void fullDiskKeepsTheOldFilesAndSavesOnceThereIsRoom()
    {
        seed();
        const StoredFiles before;
        QVERIFY(before.library.contains("Old 19"));
        QVERIFY(disk->fill());

        change();
        QCOMPARE(StoredFiles(), before);
        QCOMPARE(leftovers(), QStringList());
        QTRY_COMPARE(notice, failureText("Could not save your changes: the disk is full."));
        QCOMPARE(TestEnvironment::games()->count(), 23);
        QVERIFY(bytesOf(Paths::fallbackLogFile()).contains("No space left on device"));

        disk->makeRoom();
        QTRY_VERIFY_WITH_TIMEOUT(bytesOf(storeFile(QStringLiteral("myLibrary.json"))).contains("New 2"), KeyValueStore::retryIntervalMs * 3);
        QTRY_COMPARE(notice, QStringLiteral("Your changes are saved again."));
        verifyChangesArrived();
    }

    // A store folder remounted read-only: the same, in its own words; writable again, the next
    // change brings every earlier one with it.
    void readOnlyFolderKeepsTheOldFilesAndSavesWhenWritable()
    {
        seed();
        const StoredFiles before;
        QVERIFY(disk->setReadOnly(true));

        change();
        QCOMPARE(StoredFiles(), before);
        QTRY_COMPARE(notice, failureText("Could not save your changes: the folder cannot be written."));
        QVERIFY(bytesOf(Paths::fallbackLogFile()).contains("Read-only file system"));
        // Read back, a value not saved is the one set.
        DataService::loadRecordLists();
        QCOMPARE(DataService::notes()->count(), 3);

        QVERIFY(disk->setReadOnly(false));
        DataService::settings()->setUserName(QStringLiteral("Mira"));
        DataService::flush();
        QTRY_COMPARE(notice, QStringLiteral("Your changes are saved again."));
        verifyChangesArrived();
    }

    // A value there but not readable (mode 000, root's permission overrides off) is told like a
    // damaged one and set aside whole, not taken for an empty list (or no settings) that the next
    // save writes.
    void unreadableValueIsToldAndKept_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("library") << QStringLiteral("myLibrary");
        QTest::newRow("settings") << QStringLiteral("settings");
        QTest::newRow("notes") << QStringLiteral("myNotes");
    }
    void unreadableValueIsToldAndKept()
    {
        QFETCH(QString, name);
        seed();
        const QString file = storeFile(name + QStringLiteral(".json"));
        const QByteArray stored = bytesOf(file);
        TestEnvironment::closeStore();
        QVERIFY(::chmod(FileNameBytes::toBytes(file).constData(), 0) == 0);
        QSignalSpy damage(DataService::instance(), &DataService::damageNoticeChanged);
        {
            const WithoutPermissionOverride asAnyUser;
            QVERIFY(asAnyUser.active());
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Stored value could not be read back: ") + name
                                                                  + QStringLiteral(" \\(cannot be read: .*Permission denied.*raw copy kept at ")));
            TestEnvironment::openStore(Paths::storeDir());
        }
        QCOMPARE(damage.count(), 1);
        QCOMPARE(DataService::takeDamageNotice(), QStringLiteral("Unreadable saved data in store-backups"));
        const QStringList copies = QDir(Paths::backupDir()).entryList({name + QStringLiteral("-*.json")}, QDir::Files);
        QCOMPARE(copies.size(), 1);
        QCOMPARE(bytesOf(Paths::backupDir() + u'/' + copies.first()), stored);
        QCOMPARE(TestEnvironment::games()->count(), name == QLatin1String("myLibrary") ? 0 : 20);
        QCOMPARE(!DataService::settings()->userName().isEmpty(), name != QLatin1String("settings"));
    }

    // When it can be neither read nor moved away (a read-only folder), no later save writes over
    // it, even once the folder can be written again.
    void unreadableValueThatCannotBeMovedIsNeverWrittenOver()
    {
        seed();
        const QString libraryFile = storeFile(QStringLiteral("myLibrary.json"));
        const QByteArray library = bytesOf(libraryFile);
        TestEnvironment::closeStore();
        QVERIFY(::chmod(FileNameBytes::toBytes(libraryFile).constData(), 0) == 0);
        QVERIFY(disk->setReadOnly(true));
        {
            const WithoutPermissionOverride asAnyUser;
            QVERIFY(asAnyUser.active());
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Stored value could not be read back: myLibrary \\(cannot be read: .*no copy could be kept")));
            TestEnvironment::openStore(Paths::storeDir());
        }
        QCOMPARE(DataService::takeDamageNotice(), QStringLiteral("Unreadable saved data: no copy kept"));
        QVERIFY(disk->setReadOnly(false));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Store change not written over an unreadable value: .*myLibrary.json")));
        addGames(1, QStringLiteral("New "));
        DataService::settings()->setDarkMode(true);
        DataService::flush();
        QVERIFY(bytesOf(storeFile(QStringLiteral("settings.json"))).contains("\"isDarkMode\":true"));
        QCOMPARE(bytesOf(libraryFile), library);
    }
};

QUELO_TEST(StoreFailureTest)
#include "StoreFailureTest.moc"
