/*
 * Runs resolveRomPath() on small folder trees built on disk and compares the returned path as
 * exact text. Each data table row lists the entries of one tree; build() turns them into empty
 * files, folders and links and returns the root, which the test then hands to the resolver. One
 * group expects the path of an eboot file inside the folder, the other expects the given path back
 * untouched.
 */
#include "model/RomPath.h"
#include "TestEnvironment.h"
#include "TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QTest>

// Folder fixtures are written as lists of relative paths: "a/b.bin" is a file, "a/" a folder,
// "loop -> ." a symbolic link.
class RomPathTest : public QObject
{
    Q_OBJECT

    static QString build(const QString &name, const QStringList &entries)
    {
        const QString root = TestEnvironment::makeFolder(QStringLiteral("roms/") + name);
        for (const QString &entry : entries) {
            if (entry.contains(QStringLiteral(" -> "))) {
                const QStringList link = entry.split(QStringLiteral(" -> "));
                // The right side is the link's target, the left its name. A relative target counts
                // from the folder holding the link: "sub/dir/back -> ../.." leads back to the
                // root. Linking makes no folders, so the link's parent has to come earlier in the
                // list.
                QFile::link(link.at(1), root + QLatin1Char('/') + link.at(0));
            } else if (entry.endsWith(QLatin1Char('/'))) {
                QDir().mkpath(root + QLatin1Char('/') + entry);
            } else {
                QDir().mkpath(QFileInfo(root + QLatin1Char('/') + entry).absolutePath());
                QFile file(root + QLatin1Char('/') + entry);
                // Opening for writing is enough to create the file; it stays empty, so only names
                // and places can decide the result.
                file.open(QIODevice::WriteOnly);
            }
        }
        return root;
    }

private slots:
    void folderResolvesToItsEboot_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("expected");  // relative to the folder
        const QString deep = QStringLiteral("sub/dir/eboot.bin");
        QTest::newRow("PS3_GAME candidate first")
            << QStringList{"PS3_GAME/USRDIR/EBOOT.BIN", "USRDIR/EBOOT.BIN", "EBOOT.BIN"}
            << "PS3_GAME/USRDIR/EBOOT.BIN";
        QTest::newRow("USRDIR before top level") << QStringList{"USRDIR/EBOOT.BIN", "EBOOT.BIN"} << "USRDIR/EBOOT.BIN";
        QTest::newRow("top level") << QStringList{"EBOOT.BIN", "data/other.bin"} << "EBOOT.BIN";
        QTest::newRow("deeper, lower case") << QStringList{"sub/dir/eboot.bin", "readme.txt"} << deep;
        // The folder sits exactly where the top-level file would be, so a check for mere existence
        // would stop there and miss the deeper file.
        QTest::newRow("folder named EBOOT.BIN does not count")
            << QStringList{"EBOOT.BIN/", "sub/dir/eboot.bin"} << deep;
        QTest::newRow("link loop inside the folder")
            << QStringList{"sub/dir/", "sub/dir/back -> ../..", "sub/dir/eboot.bin"} << deep;
        QTest::newRow("non-ASCII folders")
            << QStringList{QStringLiteral("Dïsque 1/日本/eboot.bin")} << QStringLiteral("Dïsque 1/日本/eboot.bin");
    }
    void folderResolvesToItsEboot()
    {
        QFETCH(QStringList, entries);
        QFETCH(QString, expected);
        const QString root = build(QString::fromLatin1(QTest::currentDataTag()), entries);
        QCOMPARE(resolveRomPath(root), root + QLatin1Char('/') + expected);
    }

    void linkedFolderIsWalked()
    {
        const QString outside = build(QStringLiteral("outside"), {"disc/Eboot.Bin"});
        const QString root = build(QStringLiteral("linked"), {"notes.txt"});
        QVERIFY(QFile::link(outside, root + QStringLiteral("/game")));
        // The expected path runs through the link's name under root, not through the folder it
        // points to, and keeps the file's spelling on disk.
        QCOMPARE(resolveRomPath(root), root + QStringLiteral("/game/disc/Eboot.Bin"));
    }

    void otherPathsComeBackUnchanged_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("path");  // relative to the folder; "." is the folder, "" the empty path
        QTest::newRow("empty") << QStringList{} << "";
        QTest::newRow("ROM file") << QStringList{"Moon Hopper (Europe).iso"} << "Moon Hopper (Europe).iso";
        QTest::newRow("missing") << QStringList{} << "gone/game.iso";
        QTest::newRow("folder without eboot") << QStringList{"a/b/c.bin", "EBOOT.BIN/"} << ".";
        QTest::newRow("only a link loop") << QStringList{"a/", "a/loop -> ..", "self -> ."} << ".";
        // Going a, "to b", "to a" leads back to a, so a walk that follows links has to notice
        // folders it has already visited. The dangling link points at a root/gone that is never
        // made.
        QTest::newRow("two folders linked to each other")
            << QStringList{"a/", "b/", "a/to b -> ../b", "b/to a -> ../a", "a/dangling -> ../gone"} << ".";
    }
    void otherPathsComeBackUnchanged()
    {
        QFETCH(QStringList, entries);
        QFETCH(QString, path);
        const QString root = build(QString::fromLatin1(QTest::currentDataTag()), entries);
        // The empty row passes an empty path instead of root plus a slash. The "." rows pass root
        // + "/.", and that ending must survive too.
        const QString given = path.isEmpty() ? QString() : root + QLatin1Char('/') + path;
        QCOMPARE(resolveRomPath(given), given);
    }
};

QUELO_TEST(RomPathTest)
#include "RomPathTest.moc"
