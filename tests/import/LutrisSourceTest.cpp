#include "FolderFixture.h"
#include "import/LutrisSource.h"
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

// Runs statements on a fixture database, e.g. to set the columns the rows above leave empty.
void execute(const QString &path, const QStringList &statements)
{
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
        database.setDatabaseName(path);
        QVERIFY(database.open());
        QSqlQuery query(database);
        for (const QString &statement : statements)
            QVERIFY2(query.exec(statement), qPrintable(query.lastError().text() + QStringLiteral(": ") + statement));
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
    // Lutris's service_games table lists what the player's store accounts own. Asked for, the
    // ones neither Lutris has installed come in, once each, marked not installed, with the
    // address by which Lutris installs them from the store; Steam's are the Steam source's.
    void serviceGamesThatAreNotInstalled()
    {
        const QString native = TestEnvironment::makeFolder(QStringLiteral("service/native")) + QStringLiteral("/pga.db");
        const QString flatpak = TestEnvironment::makeFolder(QStringLiteral("service/flatpak")) + QStringLiteral("/pga.db");
        const QVariant none;
        writeDatabase(native, {{3, "Moon Hopper", "moon-hopper", "wine", "/games/moon-hopper", 1}});
        writeDatabase(flatpak, {{1, "Deep Well", "deep-well", "linux", "/flatpak/deep-well", 1}});
        const QString serviceGames = QStringLiteral(
            "CREATE TABLE service_games (id INTEGER PRIMARY KEY, service TEXT, appid TEXT, name TEXT, slug TEXT, icon TEXT,"
            " logo TEXT, url TEXT, details TEXT, lutris_slug TEXT)");
        execute(native, {serviceGames,
                         "UPDATE games SET service = 'gog', service_id = '1207658924' WHERE id = 3",
                         "INSERT INTO service_games (service, appid, name, slug, details) VALUES"
                         " ('gog', '1207658924', 'Moon Hopper', 'moon-hopper', '{}'),"
                         " ('gog', '1453375253', ' Lantern Fall ', 'lantern-fall', '{}'),"
                         " ('egs', 'Fjord', 'Fjord Tales', 'fjord-tales', '{}'),"
                         " ('steam', '620', 'Portal Two', 'portal-two', '{}'),"
                         " ('humblebundle', 'deepwell_x', 'Deep Well', 'deep-well', '{}'),"
                         " ('gog', '', 'No Id', 'no-id', '{}'), ('gog', '5', '', 'no-name', '{}')"});
        execute(flatpak, {serviceGames,
                          "UPDATE games SET service = 'humblebundle', service_id = 'deepwell_x' WHERE id = 1",
                          "INSERT INTO service_games (service, appid, name) VALUES ('egs', 'Fjord', 'Fjord Tales (Flatpak)')"});
        const LutrisSource source({native, flatpak});
        ScanControl installedOnly;
        QCOMPARE(describe(source.findGames(installedOnly)), (QStringList{
            "Deep Well | lutris:rungame/deep-well | /flatpak/deep-well",
            "Moon Hopper | lutris:rungame/moon-hopper | /games/moon-hopper",
        }));

        ScanControl control;
        control.includeNotInstalled = true;
        const QList<FoundGame> games = source.findGames(control);
        QCOMPARE(describe(games), (QStringList{
            "Deep Well | lutris:rungame/deep-well | /flatpak/deep-well",
            "Fjord Tales | lutris:install/egs%3AFjord | ",
            "Lantern Fall | lutris:install/gog%3A1453375253 | ",
            "Moon Hopper | lutris:rungame/moon-hopper | /games/moon-hopper",
        }));
        QCOMPARE(games.at(3).ownedId, QStringLiteral("gog:1207658924"));
        QVERIFY(!games.at(3).notInstalled);
        const FoundGame &lantern = games.at(2);
        QVERIFY(lantern.notInstalled);
        QCOMPARE(lantern.source, QStringLiteral("lutris"));
        QCOMPARE(lantern.sourceId, QStringLiteral("gog:1453375253"));
        QCOMPARE(lantern.console, QStringLiteral("PC"));
        QCOMPARE(lantern.location, native);
        QVERIFY(lantern.ownedId.isEmpty());
    }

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
        // Fortress, which Lutris's own Steam sync added, is the Steam source's to bring.
        QCOMPARE(describe(games), (QStringList{
            "Cart Racer | lutris:rungame/cart-racer | /games/cart",
            "Escape | lutris:rungame/..%2Fescape | /games/escape",
            "Moon Hopper | lutris:rungame/moon-hopper | /games/moon-hopper",
            "Puzzle | lutris:rungame/puzzle | /p",
        }));
        QCOMPARE(control.itemsSeen.load(), 6);
        QCOMPARE(QSqlDatabase::connectionNames(), connections);
        QCOMPARE(digestOf(database), before);

        const FoundGame &moon = games.at(2);
        QCOMPARE(moon.imagePath, data + QStringLiteral("/coverart/moon-hopper.jpg"));
        QCOMPARE(moon.console, QStringLiteral("PC"));
        QCOMPARE(moon.type, GameType::pc);
        QCOMPARE(moon.location, QStringLiteral("/games/moon-hopper"));
        QCOMPARE(moon.source, QStringLiteral("lutris"));
        QCOMPARE(moon.sourceId, QStringLiteral("moon-hopper"));
        QCOMPARE(games.at(1).imagePath, QString());
    }

    // The system's Lutris and the Flatpak one number their games alike: game 1 of each is another
    // game. Each game's address names it by its slug, so neither Lutris can start the other's.
    void bothInstallsAtOnceKeepTheirGamesApart()
    {
        const QString native = TestEnvironment::makeFolder(QStringLiteral("both/native")) + QStringLiteral("/pga.db");
        const QString flatpak = TestEnvironment::makeFolder(QStringLiteral("both/flatpak")) + QStringLiteral("/pga.db");
        writeDatabase(native, {{1, "Moon Hopper", "moon-hopper", "wine", "/games/moon", 1}});
        writeDatabase(flatpak, {{1, "Star Drift", "star-drift", "linux", "/flatpak/star", 1}});
        ScanControl control;
        const QList<FoundGame> games = LutrisSource({native, flatpak}).findGames(control);
        QCOMPARE(describe(games), (QStringList{
            "Moon Hopper | lutris:rungame/moon-hopper | /games/moon",
            "Star Drift | lutris:rungame/star-drift | /flatpak/star",
        }));
        QVERIFY(games.at(0).launchUrl != games.at(1).launchUrl);
    }

    // The platform column gives the system; hidden games (the old column, or the category Lutris
    // keeps them in now) stay out; play time (hours) and the last play (seconds since 1970) come
    // along.
    void readsPlatformsHiddenGamesAndHistory()
    {
        const QString path = TestEnvironment::makeFolder(QStringLiteral("columns")) + QStringLiteral("/pga.db");
        writeDatabase(path, {
            {1, "Cube Quest", "cube-quest", "dolphin", "/games/cube", 1},
            {2, "Disc Racer", "disc-racer", "pcsx2", "/games/disc", 1},
            {3, "Wine Game", "wine-game", "wine", "/games/wine", 1},
            {4, "Hidden Old", "hidden-old", "linux", "/games/ho", 1},
            {5, "Hidden New", "hidden-new", "linux", "/games/hn", 1},
            {6, "Odd Platform", "odd-platform", "linux", "/games/odd", 1},
        });
        execute(path, {
            "UPDATE games SET platform = 'Nintendo GameCube', playtime = 12.5, lastplayed = 1700000000 WHERE id = 1",
            "UPDATE games SET platform = 'Sony PlayStation 2', playtime = -3, lastplayed = -1 WHERE id = 2",
            "UPDATE games SET platform = 'Windows' WHERE id = 3",
            "UPDATE games SET hidden = 1 WHERE id = 4",
            "UPDATE games SET platform = 'Some Console Nobody Knows' WHERE id = 6",
            "CREATE TABLE categories (id INTEGER PRIMARY KEY, name TEXT UNIQUE)",
            "CREATE TABLE games_categories (id INTEGER PRIMARY KEY, game_id INTEGER, category_id INTEGER)",
            "INSERT INTO categories (id, name) VALUES (1, 'favorite'), (2, '.hidden')",
            "INSERT INTO games_categories (game_id, category_id) VALUES (5, 2), (1, 1)",
        });
        ScanControl control;
        const QList<FoundGame> games = LutrisSource({path}).findGames(control);
        QStringList consoles;
        for (const FoundGame &game : games)
            consoles << game.title + QStringLiteral(" | ") + game.console;
        QCOMPARE(consoles, (QStringList{"Cube Quest | Nintendo GameCube", "Disc Racer | PlayStation 2", "Odd Platform | PC",
                                        "Wine Game | PC"}));
        QCOMPARE(games.at(0).type, GameType::pc);  // still started through Lutris
        QCOMPARE(games.at(0).playMinutes, 750);
        QCOMPARE(games.at(0).lastPlayed, QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC));
        QCOMPARE(games.at(1).playMinutes, 0);
        QVERIFY(!games.at(1).lastPlayed.isValid());
    }

    // A database of an older Lutris, without the platform, play time and category columns.
    void olderDatabaseWithoutTheNewerColumns()
    {
        const QString path = TestEnvironment::makeFolder(QStringLiteral("older")) + QStringLiteral("/pga.db");
        writeDatabase(path, {}, QStringLiteral("CREATE TABLE games (id INTEGER PRIMARY KEY, name TEXT, slug TEXT, runner TEXT,"
                                               " directory TEXT, installed INTEGER)"));
        execute(path, {"INSERT INTO games VALUES (1, 'Moon Hopper', 'moon-hopper', 'wine', '/games/moon', 1)"});
        ScanControl control;
        const QList<FoundGame> games = LutrisSource({path}).findGames(control);
        QCOMPARE(describe(games), QStringList{"Moon Hopper | lutris:rungame/moon-hopper | /games/moon"});
        QCOMPARE(games.at(0).console, QStringLiteral("PC"));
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
