/*
 * Runs the app cache reader on caches built in memory and checks the apps, the failure texts and
 * the playable kinds it gives back. AppInfoFixture::Writer makes the bytes, either as a whole
 * cache or as entries that a test joins by hand to get damage the writer would not produce. Qt
 * Test runs a slot once for each row of the slot with the same name plus _data, so the rows hold
 * the input and the expected outcome. Failure texts are compared whole, so rewording one in the
 * reader means changing its rows here.
 */
#include "AppInfoFixture.h"
#include "import/AppInfoReader.h"
#include "FolderFixture.h"
#include "TestRegistry.h"

#include <QTest>

using AppInfoFixture::Writer;
using AppInfoReader::App;

namespace {

// The kinds are written with a capital while the tests expect "game" or "tool" back, which pins
// the reader's lower-casing. The demo must count as playable like the game; the tool and the
// application must not.
const QList<AppInfoFixture::App> someApps = {
    {620, "Game", "Portal 2"},
    {1007, "Tool", "Steamworks SDK Redist"},
    {250820, "Tool", "SteamVR"},
    {431960, "Application", "Wallpaper Engine"},
    {1245040, "Demo", "Cart Racer Demo"},
};

// The count must lie between 0 and the size, as first() requires.
QByteArray withoutLast(const QByteArray &bytes, qsizetype count)
{
    return bytes.first(bytes.size() - count);
}

}

class AppInfoReaderTest : public QObject
{
    Q_OBJECT

private slots:
    void readsTheKindAndNameOfTheAppsAskedFor_data()
    {
        QTest::addColumn<int>("version");
        QTest::newRow("39: keys inline, one hash") << 39;
        QTest::newRow("40: keys inline, two hashes") << 40;
        QTest::newRow("41: keys in a table") << 41;
    }
    void readsTheKindAndNameOfTheAppsAskedFor()
    {
        QFETCH(int, version);
        const QByteArray cache = Writer(version).file(someApps);
        // No entry has the id 999, and 250820 is not requested, so five ids give four apps. An id
        // the cache lacks is no failure.
        const AppInfoReader::Reading reading = AppInfoReader::read(cache, {620, 1007, 431960, 1245040, 999});
        QCOMPARE(reading.failure, QString());
        QCOMPARE(reading.apps.size(), 4);
        QCOMPARE(reading.apps.value(620), (App{"game", "Portal 2"}));
        QCOMPARE(reading.apps.value(1007), (App{"tool", "Steamworks SDK Redist"}));
        QCOMPARE(reading.apps.value(431960), (App{"application", "Wallpaper Engine"}));
        QVERIFY(AppInfoReader::isPlayable(reading.apps.value(620)));
        QVERIFY(AppInfoReader::isPlayable(reading.apps.value(1245040)));
        QVERIFY(!AppInfoReader::isPlayable(reading.apps.value(1007)));
        QVERIFY(!AppInfoReader::isPlayable(reading.apps.value(431960)));
        QVERIFY(!reading.apps.contains(250820));  // not asked for
    }

    void readsTheFile()
    {
        const QString path = TestEnvironment::makeFolder(QStringLiteral("appcache")) + QStringLiteral("/appinfo.vdf");
        FolderFixture::writeFile(path, Writer(41).file(someApps));
        const AppInfoReader::Reading reading = AppInfoReader::readFile(path, {250820});
        QCOMPARE(reading.failure, QString());
        QCOMPARE(reading.apps.value(250820), (App{"tool", "SteamVR"}));
        QVERIFY(!AppInfoReader::readFile(path + QStringLiteral(".missing"), {620}).failure.isEmpty());
    }

    void refusesDamage_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("failure");
        const QByteArray v40 = Writer(40).file(someApps);
        const QByteArray v41 = Writer(41).file(someApps);
        QTest::newRow("empty") << QByteArray() << "the file ends inside a number";
        QTest::newRow("another magic") << QByteArray("\x27\x55\x56\x06\x01\x00\x00\x00", 8) << "not an app cache of a known version";
        // Read as little-endian this is 0x07564426; the low byte 0x26 is version 38, one below the
        // oldest version read above. The length 8 is passed because the bare literal would end at
        // its first zero byte.
        QTest::newRow("an older version") << QByteArray("\x26\x44\x56\x07\x01\x00\x00\x00", 8) << "not an app cache of a known version";
        // The last four bytes are the id 0 that closes the entries, so the reader looks for one
        // more id and finds no bytes.
        QTest::newRow("no end of the entries") << withoutLast(v40, 4) << "the file ends inside a number";
        // Kept are the 8-byte file header, the first entry's id and size (8 bytes) and 10 bytes of
        // its body, fewer than that size promises.
        QTest::newRow("cut inside an entry") << v40.first(8 + 8 + 10) << "an entry's size does not fit the file";
        QTest::newRow("key table beyond the end") << [&] {
            QByteArray bytes = v41;
            // Bytes 8 to 15 hold the table's offset, which becomes 0x00ffffff, or 16777215, far
            // past the end of this small file.
            bytes.replace(8, 8, QByteArray("\xff\xff\xff\x00\x00\x00\x00\x00", 8));
            return bytes;
        }() << "the key table lies outside the file";
        QTest::newRow("key table cut short") << withoutLast(v41, 3) << "a text has no end";
        QTest::newRow("key table count over its bytes") << [&] {
            Writer writer(41);
            QByteArray bytes = writer.file({{620, "Game", "Portal 2"}});
            const qint64 table = qFromLittleEndian<qint64>(bytes.constData() + 8);
            // The table opens with its key count, set here to 65535, more keys than the bytes
            // after it could hold.
            bytes.replace(table, 4, QByteArray("\xff\xff\x00\x00", 4));
            return bytes;
        }() << "the key table is too long";
        QTest::newRow("a key index outside the table") << [] {
            Writer writer(41);
            QByteArray block = writer.open("appinfo");
            // A text entry of 7 bytes: type 1, key index 0x63 (99), then "x" and its end. The
            // table below holds one key, so 0 is the sole valid index.
            block += QByteArray("\x01\x63\x00\x00\x00" "x\0", 7) + Writer::close() + Writer::close();
            QByteArray entries = writer.entry(620, block);
            Writer::number<quint32>(entries, 0);
            QByteArray out("\x29\x44\x56\x07\x01\x00\x00\x00", 8);
            // The offset must be taken before the count is appended to the entries, so that it
            // points at the count: 16 header bytes plus the entries and their closing id.
            Writer::number<qint64>(out, 16 + entries.size());
            Writer::number<quint32>(entries, 1);
            return out + entries + "appinfo" + '\0';
        }() << "a key names no entry of the key table";
        QTest::newRow("a type the format does not have") << [] {
            Writer writer(40);
            QByteArray entries = writer.entry(620, writer.open("appinfo") + writer.key(0x09, "odd") + Writer::close());
            Writer::number<quint32>(entries, 0);
            return QByteArray("\x28\x44\x56\x07\x01\x00\x00\x00", 8) + entries;
        }() << "an entry of an unknown type";
        QTest::newRow("blocks nested too deeply") << [] {
            Writer writer(40);
            QByteArray block;
            // From 0 to maxDepth + 1 this opens maxDepth + 2 blocks and closes none, so the depth
            // must be refused before the missing ends are noticed.
            for (int i = 0; i <= AppInfoReader::maxDepth + 1; ++i)
                block += writer.open("deeper");
            QByteArray entries = writer.entry(620, block);
            Writer::number<quint32>(entries, 0);
            return QByteArray("\x28\x44\x56\x07\x01\x00\x00\x00", 8) + entries;
        }() << "the blocks are nested too deeply";
        QTest::newRow("a block without its end") << [] {
            Writer writer(40);
            QByteArray entries = writer.entry(620, writer.open("appinfo") + writer.text("type", "Game"));
            Writer::number<quint32>(entries, 0);
            return QByteArray("\x28\x44\x56\x07\x01\x00\x00\x00", 8) + entries;
        }() << "the file ends inside a number";
        QTest::newRow("an entry smaller than its header") << [] {
            QByteArray out("\x28\x44\x56\x07\x01\x00\x00\x00", 8);
            Writer::number<quint32>(out, 620);
            // A version 40 body starts with 60 bytes of fixed fields (4 + 4 + 8 + 20 + 4 + 20).
            // The 8 bytes promised here are present, so it is the header that does not fit.
            Writer::number<quint32>(out, 8);
            return out + QByteArray(8, '\0') + QByteArray(4, '\0');
        }() << "an entry's size does not fit the file";
    }
    void refusesDamage()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, failure);
        const AppInfoReader::Reading reading = AppInfoReader::read(bytes, {620, 1007});
        QCOMPARE(reading.failure, failure);
        // A failure leaves no partial result: in the row without the closing id, the entries of
        // 620 and 1007 are whole, yet neither may be returned.
        QVERIFY(reading.apps.isEmpty());
    }

    // An app that is not asked for is stepped over by its size, whatever its block holds.
    void stepsOverAppsNotAskedFor()
    {
        Writer writer(40);
        // Type 0x09 is refused inside a requested entry, as a row of refusesDamage shows, so
        // parsing this block would make the reading fail.
        QByteArray entries = writer.entry(1, QByteArray(64, '\x09'));
        entries += writer.entry(620, writer.block({620, "Game", "Portal 2"}));
        Writer::number<quint32>(entries, 0);
        const QByteArray bytes = QByteArray("\x28\x44\x56\x07\x01\x00\x00\x00", 8) + entries;
        const AppInfoReader::Reading reading = AppInfoReader::read(bytes, {620});
        QCOMPARE(reading.failure, QString());
        QCOMPARE(reading.apps.value(620), (App{"game", "Portal 2"}));
    }
};

QUELO_TEST(AppInfoReaderTest)
#include "AppInfoReaderTest.moc"
