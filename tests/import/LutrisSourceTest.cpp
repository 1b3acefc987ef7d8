#include "FolderFixture.h"
#include "LutrisSource.h"
#include "TestRegistry.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

namespace {

struct Row {
    QVariant id, name, slug, runner, directory, installed;
};

// A database with Lutris's games table (the columns it has had for years) and these rows.
void writeDatabase(const QString &path, const QList<Row> &rows, const QString &schema = {})
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::remove(path);
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
        database.setDatabaseName(path);
        QVERIFY(database.open());
        QSqlQuery query(database);
        QVERIFY2(query.exec(!schema.isEmpty() ? schema : QStringLiteral(
                     "CREATE TABLE games (id INTEGER PRIMARY KEY, name TEXT, slug TEXT, installer_slug TEXT, parent_slug TEXT,"
                     " platform TEXT, runner TEXT, executable TEXT, directory TEXT, updated DATETIME, lastplayed INTEGER,"
                     " installed INTEGER, installed_at INTEGER, year INTEGER, configpath TEXT, has_custom_banner INTEGER,"
                     " has_custom_icon INTEGER, has_custom_coverart_big INTEGER, playtime REAL, hidden INTEGER DEFAULT 0,"
                     " service TEXT, service_id TEXT, discord_id TEXT)")),
            qPrintable(query.lastError().text()));
        for (const Row &row : rows) {
            query.prepare(QStringLiteral("INSERT INTO games (id, name, slug, runner, directory, installed, platform)"
                                         " VALUES (?, ?, ?, ?, ?, ?, 'Linux')"));
            for (const QVariant &value : {row.id, row.name, row.slug, row.runner, row.directory, row.installed})
                query.addBindValue(value);
            QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
}

QStringList describe(const QList<FoundGame> &games)
{
    QStringList lines;
    for (const FoundGame &game : games)
        lines << game.title + QStringLiteral(" | ") + game.launchUrl + QStringLiteral(" | ") + game.installDir;
    return lines;
}

QByteArray digestOf(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

}

class LutrisSourceTest : public QObject
{
    Q_OBJECT

private slots:
    void findsInstalledGames()
    {
        const QString data = TestEnvironment::makeFolder(QStringLiteral("lutris/share/lutris"));
        const QString database = data + QStringLiteral("/pga.db");
        const QVariant none;
        writeDatabase(database, {
            {3, "Moon Hopper", "moon-hopper", "wine", "/games/moon-hopper", 1},
            {4, "Not Yet", "not-yet", "wine", none, 0},
            {5, "Cart Racer", "cart-racer", "linux", "/games/cart", 1},
            {7, "Fortress", "fortress", "steam", none, 1},
            {8, "  ", "blank", "linux", "/games/blank", 1},
            {9, "Escape", "../escape", "linux", "/games/escape", 1},
            {10, "Never Decided", "never", "linux", "/games/never", none},
        });
        FolderFixture::writeFile(data + QStringLiteral("/coverart/moon-hopper.jpg"), "jpg");
        FolderFixture::writeFile(data + QStringLiteral("/escape.jpg"), "jpg");
        const QString flatpak = TestEnvironment::makeFolder(QStringLiteral("lutris/flatpak")) + QStringLiteral("/pga.db");
        writeDatabase(flatpak, {{1, "Cart Racer (Flatpak)", "cart-racer", "linux", "/flatpak/cart", 1}, {2, "Puzzle", "puzzle", "linux", "/p", 1}});
        const QByteArray before = digestOf(database);
        const QStringList connections = QSqlDatabase::connectionNames();

        LutrisSource source({database, flatpak, TestEnvironment::root() + QStringLiteral("/missing.db")});
        QCOMPARE(source.name(), QStringLiteral("Lutris"));
        QCOMPARE(source.unavailableReason(), QString());
        ScanControl control;
        const QList<FoundGame> games = source.findGames(control);
        QCOMPARE(describe(games), (QStringList{
            "Cart Racer | lutris:rungameid/5 | /games/cart",
            "Escape | lutris:rungameid/9 | /games/escape",
            "Fortress | lutris:rungameid/7 | ",
            "Moon Hopper | lutris:rungameid/3 | /games/moon-hopper",
            "Puzzle | lutris:rungameid/2 | /p",
        }));
        QCOMPARE(control.itemsSeen.load(), 7);
        QCOMPARE(QSqlDatabase::connectionNames(), connections);
        QCOMPARE(digestOf(database), before);

        const FoundGame &moon = games.at(3);
        QCOMPARE(moon.imagePath, data + QStringLiteral("/coverart/moon-hopper.jpg"));
        QCOMPARE(moon.console, QStringLiteral("PC"));
        QCOMPARE(moon.type, GameType::pc);
        QCOMPARE(moon.location, QStringLiteral("/games/moon-hopper"));
        QCOMPARE(moon.source, QStringLiteral("lutris"));
        QCOMPARE(moon.sourceId, QStringLiteral("moon-hopper"));
        QCOMPARE(games.at(1).imagePath, QString());
        QCOMPARE(games.at(2).location, database);
    }

    void unreadableDatabaseIsSkippedWithOneLine_data()
    {
        QTest::addColumn<QByteArray>("content");  // empty: a database without a games table
        QTest::addColumn<QString>("error");
        QTest::newRow("not a database") << QByteArray("just text, long enough to be no SQLite header at all") << "file is not a database";
        QTest::newRow("no games table") << QByteArray() << "no such table: games";
        QTest::newRow("games without a slug") << QByteArray("CREATE TABLE games (id INTEGER, name TEXT, directory TEXT, installed INTEGER)")
                                               << "no such column: slug";
    }
    void unreadableDatabaseIsSkippedWithOneLine()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, error);
        const QString database = TestEnvironment::makeFolder(QStringLiteral("damaged")) + QStringLiteral("/pga.db");
        if (content.startsWith("CREATE"))
            writeDatabase(database, {}, QString::fromUtf8(content));
        else if (content.isEmpty())
            writeDatabase(database, {}, QStringLiteral("CREATE TABLE other (id INTEGER)"));
        else
            FolderFixture::writeFile(database, content);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Lutris database skipped: ")
                                                              + QRegularExpression::escape(database + QStringLiteral(": ")) + QStringLiteral(".*")
                                                              + QRegularExpression::escape(error)));
        ScanControl control;
        QVERIFY(LutrisSource({database}).findGames(control).isEmpty());
    }

    // Lutris writing to its database holds it locked: a short wait, then the user hears why.
    void lockedDatabaseSaysLutrisIsBusy()
    {
        const QString path = TestEnvironment::makeFolder(QStringLiteral("lutris-busy")) + QStringLiteral("/pga.db");
        writeDatabase(path, {{1, QStringLiteral("Moon Hopper"), QStringLiteral("moon-hopper"), QStringLiteral("wine"), {}, 1}});
        {
            QSqlDatabase lutris = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("lutris"));
            lutris.setDatabaseName(path);
            QVERIFY(lutris.open());
            QSqlQuery lock(lutris);
            QVERIFY2(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")), qPrintable(lock.lastError().text()));

            ScanControl control;
            QElapsedTimer clock;
            clock.start();
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Lutris database skipped: .*locked")));
            QVERIFY(LutrisSource({path}).findGames(control).isEmpty());
            QCOMPARE(control.failure, QStringLiteral("Lutris is busy, try again"));
            QCOMPARE_LT(clock.elapsed(), 2000);

            QVERIFY(lock.exec(QStringLiteral("COMMIT")));
            ScanControl again;
            QCOMPARE(LutrisSource({path}).findGames(again).size(), 1);
            QVERIFY(again.failure.isEmpty());
        }
        QSqlDatabase::removeDatabase(QStringLiteral("lutris"));
    }

    void notFound()
    {
        const LutrisSource source({TestEnvironment::root() + QStringLiteral("/no lutris/pga.db")});
        QCOMPARE(source.unavailableReason(), QStringLiteral("Lutris not found"));
        ScanControl control;
        QVERIFY(source.findGames(control).isEmpty());
    }

    void cancelledScanReadsNothing()
    {
        const QString database = TestEnvironment::makeFolder(QStringLiteral("cancelled")) + QStringLiteral("/pga.db");
        writeDatabase(database, {{1, "Game", "game", "linux", "/g", 1}});
        ScanControl control;
        control.cancelled = true;
        QVERIFY(LutrisSource({database}).findGames(control).isEmpty());
        QCOMPARE(control.itemsSeen.load(), 0);
    }
};

QUELO_TEST(LutrisSourceTest)
#include "LutrisSourceTest.moc"
