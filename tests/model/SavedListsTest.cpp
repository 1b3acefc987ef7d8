/*
 * Puts the three saved lists through the same changes and compares each list in memory with the
 * JSON its file holds. listCase() wraps a list of any record type in a ListCase of callbacks, so
 * one test body serves all three, picked by name from listsTable(). onDisk() flushes the store
 * before it reads, so a comparison sees the finished write. The tests also cover a removal that
 * finds nothing, and a save blocked by a folder standing where the file belongs.
 */
#include "model/DataService.h"
#include "platform/KeyValueStore.h"
#include "platform/Paths.h"
#include "LastSaveNotice.h"
#include "TestEnvironment.h"
#include "TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <functional>

namespace {
// One of the lists the user changes, seen the same way whatever its records are.
struct ListCase {
    QString key;
    // Asks for the list at each call, so a case holds no list pointer of its own across
    // reopenStore().
    std::function<ObjectListModel *()> list;
    std::function<void(int)> append;   // a record made from the number
    std::function<void(int)> insertFirst;
    std::function<void(int)> replaceFirst;
    std::function<void()> removeFirst;
    std::function<bool()> removeFirstRecord;  // by the object
    // Built from the records' own toJson(), in list order, as compact text that can be compared
    // with onDisk().
    std::function<QByteArray()> inMemory;     // the list as its stored text would be
};

template <typename T>
ListCase caseOf(SavedRecordList<T> *(*list)(), std::function<T *(int)> make)
{
    // The values fill ListCase in the order its fields are declared, so the two orders must change
    // together. The lambdas copy the function pointer and make, which lets the case outlive this
    // call.
    return {list()->key(),
            [list] { return list(); },
            [list, make](int n) { list()->append(make(n)); },
            [list, make](int n) { list()->insert(0, make(n)); },
            [list, make](int n) { list()->replace(0, make(n)); },
            [list] { list()->removeAt(0); },
            [list] { return list()->remove(list()->at(0)); },
            [list] {
                ordered_json array = ordered_json::array();
                for (const T *record : list()->items())
                    array.push_back(record->toJson());
                return QByteArray::fromStdString(array.dump());
            }};
}

SavedRecordList<Note> *notes() { return DataService::notes(); }
SavedRecordList<Buddy> *buddies() { return DataService::buddies(); }
SavedRecordList<QueloTheme> *themes() { return DataService::themes(); }

ListCase listCase(const QString &name)
{
    if (name == QLatin1String("notes"))
        return caseOf<Note>(&notes, [](int n) { return new Note(QStringLiteral("Note %1").arg(n), QStringLiteral("text")); });
    if (name == QLatin1String("buddies"))
        return caseOf<Buddy>(&buddies, [](int n) { return new Buddy(QStringLiteral("/pics/%1.png").arg(n)); });
    // Any name other than the two above ends up here; the table passes "themes".
    return caseOf<QueloTheme>(&themes, [](int n) {
        return new QueloTheme({QStringLiteral("Theme %1").arg(n), 0xFF06141B, 0xFF00C2A8, 0xFF3D5AFE, 0xFF11252E, 0xFFE6FFFA,
                               0xFF00E0B8, {0xFF00C2A8, 0xFF00E0B8, 0xFF3D5AFE, 0xFF00C2A8}, true, true});
    });
}

// Parsing and dumping again drops differences in white space, while ordered_json keeps the key
// order, so reordered keys still count as a difference. A missing value gives an empty array,
// which differs from the "[]" of a stored empty list.
QByteArray onDisk(const QString &key)
{
    DataService::flush();
    const auto bytes = KeyValueStore::storedListBytes(Paths::storeDir(), key);
    return bytes ? QByteArray::fromStdString(ordered_json::parse(bytes->toStdString()).dump()) : QByteArray();
}

QString listFile(const QString &key)
{
    return Paths::storeDir() + u'/' + key + QStringLiteral(".json");
}
}

// The notes, the buddies and the custom themes over the real store in a temporary folder: each
// change of a list reaches its file with it, and a failed save is told.
class SavedListsTest : public QObject
{
    Q_OBJECT

    static void listsTable()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("notes") << QStringLiteral("notes");
        QTest::newRow("buddies") << QStringLiteral("buddies");
        QTest::newRow("custom themes") << QStringLiteral("themes");
    }

private slots:
    void init()
    {
        TestEnvironment::freshStore();
    }
    void cleanup()
    {
        // Clears the folder a failed test may have left in place of the file. A regular file there
        // stays, because QDir finds no folder at that path.
        for (const QString &key : {QStringLiteral("myNotes"), QStringLiteral("myBuddies"), QStringLiteral("customThemes")})
            QDir(listFile(key)).removeRecursively();
    }

    void eachChangeIsSavedWithIt_data() { listsTable(); }
    void eachChangeIsSavedWithIt()
    {
        QFETCH(QString, name);
        const ListCase list = listCase(name);
        QSignalSpy count(list.list(), &ObjectListModel::countChanged);

        // By record number the list goes 1 2, then 3 1 2 after the insert, 4 1 2 after the
        // replace, 1 2 after removeAt, and ends as 2 alone.
        list.append(1);
        list.append(2);
        QCOMPARE(count.count(), 2);
        QCOMPARE(onDisk(list.key), list.inMemory());
        list.insertFirst(3);
        QCOMPARE(onDisk(list.key), list.inMemory());
        list.replaceFirst(4);
        QCOMPARE(onDisk(list.key), list.inMemory());
        list.removeFirst();
        QCOMPARE(onDisk(list.key), list.inMemory());
        QVERIFY(list.removeFirstRecord());
        QCOMPARE(list.list()->count(), 1);
        QCOMPARE(onDisk(list.key), list.inMemory());

        const QByteArray before = list.inMemory();
        // After reopening, inMemory() shows what was loaded from the file, so the comparison
        // covers reading as well as writing.
        TestEnvironment::reopenStore();
        QCOMPARE(list.inMemory(), before);
    }

    // Removing a record that is not in the list changes nothing and writes nothing.
    void removingAStrangerSavesNothing()
    {
        DataService::notes()->append(new Note(QStringLiteral("Kept"), QString()));
        DataService::flush();
        // With the file gone, any write caused by the removal would bring it back when onDisk()
        // flushes.
        QFile::remove(listFile(QStringLiteral("myNotes")));
        Note stranger(QStringLiteral("Elsewhere"), QString());
        QVERIFY(!DataService::notes()->remove(&stranger));
        QCOMPARE(onDisk(QStringLiteral("myNotes")), QByteArray());
    }

    // A change whose file cannot be written is told in the status words and kept; the next change
    // once it can be written brings it along.
    void failedSaveIsReported_data() { listsTable(); }
    void failedSaveIsReported()
    {
        QFETCH(QString, name);
        const ListCase list = listCase(name);
        const LastSaveNotice notice;
        list.append(1);
        // The first record has to be written before its file is removed; a save still pending
        // could otherwise run into the folder made below.
        DataService::flush();
        QFile::remove(listFile(list.key));
        // No file can take the place of a folder that has something in it, whatever rights the
        // user has.
        QVERIFY(QDir().mkpath(listFile(list.key) + QStringLiteral("/in-the-way")));

        list.append(2);
        // The notice may come after append() has returned, so this keeps running the event loop
        // until the text matches or the wait times out.
        QTRY_COMPARE(notice.text(), QStringLiteral("Could not save your changes: the folder cannot be written. (Quelo/store)"));
        QCOMPARE(list.list()->count(), 2);

        QVERIFY(QDir(listFile(list.key)).removeRecursively());
        list.append(3);
        QTRY_COMPARE(notice.text(), QStringLiteral("Your changes are saved again."));
        QCOMPARE(onDisk(list.key), list.inMemory());
        QCOMPARE(list.list()->count(), 3);
    }
};

QUELO_TEST(SavedListsTest)
#include "SavedListsTest.moc"
