#include "import/LutrisSource.h"

#include "platform/DiagnosticLog.h"
#include "platform/Paths.h"
#include "model/SystemCatalogue.h"
#include "platform/UriComponent.h"

#include <QCoreApplication>
#include <QAtomicInteger>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <cmath>

namespace {

constexpr qsizetype maxTextLength = 4096;
// Lutris holds its database locked while it writes to it: a short wait, then the user is asked
// to try again, instead of the driver's five seconds.
constexpr int busyTimeoutMs = 250;
constexpr int maxGames = 100000;
constexpr double maxPlayHours = 100.0 * 365 * 24;
constexpr qint64 maxUnixSeconds = 253402300799;  // 9999-12-31T23:59:59Z

// SQLITE_BUSY and SQLITE_LOCKED: another program holds the database.
bool isBusy(const QSqlError &error)
{
    return error.nativeErrorCode() == QLatin1String("5") || error.nativeErrorCode() == QLatin1String("6");
}

void reportSkipped(const QString &database, const QString &why)
{
    DiagnosticLog::write(QStringLiteral("Lutris database skipped: "), QDir::toNativeSeparators(database) + QStringLiteral(": ") + why);
}

// A slug is Lutris's file name for the game's pictures, so it must be one plain name.
bool isPlainName(const QString &slug)
{
    return !slug.isEmpty() && slug != u"." && slug != u".." && !slug.contains(u'/') && !slug.contains(u'\\');
}

QString coverOf(const QString &database, const QString &slug)
{
    if (!isPlainName(slug))
        return {};
    const QString cover = QFileInfo(database).absolutePath() + QStringLiteral("/coverart/") + slug + QStringLiteral(".jpg");
    return QFileInfo(cover).isFile() ? QDir::toNativeSeparators(cover) : QString();
}

// One row of Lutris's games table, as far as its columns go: older databases lack some.
struct GameRow {
    qint64 id = 0;
    QString name;
    QString slug;
    QString directory;
    QString platform;
    double playHours = 0;
    qint64 lastPlayed = 0;
    QString service;    // the store Lutris installed it from ("gog", "egs"), or empty
    QString serviceId;  // its id in that store
};

QString serviceKey(const QString &service, const QString &appId)
{
    return service.isEmpty() || appId.isEmpty() ? QString() : service + u':' + appId;
}

// The system of a Lutris platform ("Nintendo GameCube", "Sony PlayStation 2"); a computer's own
// platform ("Linux", "Windows") and an unknown one are "PC".
QString consoleOf(const QString &platform)
{
    static const QStringList ownPlatforms = {QStringLiteral("linux"), QStringLiteral("windows"), QStringLiteral("macos")};
    if (platform.trimmed().isEmpty() || ownPlatforms.contains(SystemCatalogue::nameKey(platform)))
        return QStringLiteral("PC");
    const SystemCatalogue::System *system = SystemCatalogue::fromName(platform);
    return system ? system->displayName : QStringLiteral("PC");
}

FoundGame gameOf(const QString &database, const GameRow &row)
{
    FoundGame game;
    game.title = row.name.trimmed();
    game.console = consoleOf(row.platform);
    game.installDir = QDir::toNativeSeparators(row.directory);
    game.location = row.directory.isEmpty() ? QDir::toNativeSeparators(database) : game.installDir;
    game.type = GameType::pc;
    // By its slug, not its id: the ids of two Lutris installs (the system's and the Flatpak)
    // overlap, and the address goes to whichever of them the desktop hands it, which would then
    // start another game of the same id. A slug names one game in both.
    game.launchUrl = QStringLiteral("lutris:rungame/") + encodeUriComponent(row.slug);
    game.imagePath = coverOf(database, row.slug);
    game.source = QStringLiteral("lutris");
    game.sourceId = row.slug;
    game.ownedId = serviceKey(row.service, row.serviceId);
    if (std::isfinite(row.playHours) && row.playHours > 0 && row.playHours <= maxPlayHours)
        game.playMinutes = qint64(row.playHours * 60);
    if (row.lastPlayed > 0 && row.lastPlayed <= maxUnixSeconds)
        game.lastPlayed = QDateTime::fromSecsSinceEpoch(row.lastPlayed, Qt::UTC);
    return game;
}

// The columns the games table has, of those read besides the ones every version has.
QSet<QString> optionalColumns(QSqlDatabase &database)
{
    QSet<QString> columns;
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("PRAGMA table_info(games)")))
        return columns;
    while (query.next())
        columns.insert(query.value(1).toString().toLower());
    return columns;
}

bool hasTable(QSqlDatabase &database, const QString &table)
{
    return database.tables().contains(table);
}

// The query for the installed games, shaped by the columns and tables this database has. Only
// names from this file go into it. A game Lutris's own Steam sync added (runner "steam") is left
// to the Steam source, which knows its folder; hidden games (the old "hidden" column, or the
// ".hidden" category) are left out.
QString gamesQuery(QSqlDatabase &database)
{
    const QSet<QString> columns = optionalColumns(database);
    const auto column = [&columns](const char *name, const char *absent) {
        return columns.contains(QLatin1String(name)) ? QString::fromLatin1(name) : QString::fromLatin1(absent);
    };
    QString query = QStringLiteral("SELECT id, name, slug, directory, %1, %2, %3, %4, %5 FROM games WHERE installed = 1")
                        .arg(column("platform", "''"), column("playtime", "0"), column("lastplayed", "0"),
                             column("service", "''"), column("service_id", "''"));
    if (columns.contains(QStringLiteral("runner")))
        query += QStringLiteral(" AND (runner IS NULL OR runner <> 'steam')");
    if (columns.contains(QStringLiteral("hidden")))
        query += QStringLiteral(" AND (hidden IS NULL OR hidden = 0)");
    if (hasTable(database, QStringLiteral("games_categories")) && hasTable(database, QStringLiteral("categories")))
        query += QStringLiteral(" AND id NOT IN (SELECT gc.game_id FROM games_categories gc JOIN categories c"
                                " ON c.id = gc.category_id WHERE c.name = '.hidden')");
    return query + QStringLiteral(" ORDER BY id");
}

// A database Lutris holds locked is told to the user; any failure goes to the log.
void reportFailedQuery(const QSqlDatabase &database, const QSqlQuery &query, ScanControl &control)
{
    reportSkipped(database.databaseName(), query.lastError().text());
    if (isBusy(query.lastError()))
        control.failure = QCoreApplication::translate("LutrisSource", "Lutris is busy, try again");
}

// The installed games of an open database, each game's slug not yet in seen. Stops early when
// cancelled.
void readGames(QSqlDatabase &database, ScanControl &control, QSet<QString> &seen, QList<FoundGame> &games)
{
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.exec(gamesQuery(database)))
        return reportFailedQuery(database, query, control);
    int rows = 0;
    while (query.next() && rows++ < maxGames && !control.cancelled.load(std::memory_order_relaxed)) {
        control.itemsSeen.fetch_add(1, std::memory_order_relaxed);
        bool idOk = false;
        GameRow row;
        row.id = query.value(0).toLongLong(&idOk);
        row.name = query.value(1).toString();
        row.slug = query.value(2).toString();
        row.directory = query.value(3).toString();
        row.platform = query.value(4).toString();
        row.playHours = query.value(5).toDouble();
        row.lastPlayed = query.value(6).toLongLong();
        row.service = query.value(7).toString();
        row.serviceId = query.value(8).toString();
        if (!idOk || row.id <= 0 || row.name.trimmed().isEmpty() || row.slug.isEmpty() || seen.contains(row.slug)
            || row.name.size() > maxTextLength || row.slug.size() > maxTextLength || row.directory.size() > maxTextLength
            || row.platform.size() > maxTextLength || row.service.size() > maxTextLength || row.serviceId.size() > maxTextLength)
            continue;
        seen.insert(row.slug);
        games.append(gameOf(database.databaseName(), row));
    }
    if (query.lastError().isValid())
        reportFailedQuery(database, query, control);
}

// The games of the player's store accounts that Lutris lists but has not installed (its
// service_games table), each not yet in seen by its "<service>:<appid>". Steam's are left to the
// Steam source. Lutris installs one from the store by the address of that key.
void readServiceGames(QSqlDatabase &database, ScanControl &control, QSet<QString> &seen, QList<FoundGame> &games)
{
    if (!hasTable(database, QStringLiteral("service_games")))
        return;
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT service, appid, name FROM service_games WHERE service <> 'steam' ORDER BY id")))
        return reportFailedQuery(database, query, control);
    int rows = 0;
    while (query.next() && rows++ < maxGames && !control.cancelled.load(std::memory_order_relaxed)) {
        control.itemsSeen.fetch_add(1, std::memory_order_relaxed);
        const QString service = query.value(0).toString();
        const QString appId = query.value(1).toString();
        const QString name = query.value(2).toString().trimmed();
        const QString key = serviceKey(service, appId);
        if (key.isEmpty() || name.isEmpty() || seen.contains(key) || key.size() > maxTextLength || name.size() > maxTextLength)
            continue;
        seen.insert(key);
        FoundGame game;
        game.title = name;
        game.console = QStringLiteral("PC");
        game.location = QDir::toNativeSeparators(database.databaseName());
        game.type = GameType::pc;
        game.launchUrl = QStringLiteral("lutris:install/") + encodeUriComponent(key);
        game.source = QStringLiteral("lutris");
        game.sourceId = key;
        game.notInstalled = true;
        games.append(std::move(game));
    }
    if (query.lastError().isValid())
        reportFailedQuery(database, query, control);
}

using Reading = void (*)(QSqlDatabase &, ScanControl &, QSet<QString> &, QList<FoundGame> &);

// Opens the database read-only on a connection of its own, which is removed again.
void readDatabase(const QString &path, Reading readGames, ScanControl &control, QSet<QString> &seen, QList<FoundGame> &games)
{
    static QAtomicInteger<quint64> connections;
    const QString connection = QStringLiteral("quelo-lutris-%1").arg(connections.fetchAndAddRelaxed(1));
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(path);
        database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs));
        if (database.open())
            readGames(database, control, seen, games);
        else
            reportSkipped(path, database.lastError().text());
    }
    QSqlDatabase::removeDatabase(connection);
}

}

QStringList LutrisSource::defaultDatabases()
{
    const QString home = QDir::homePath();
    return {
        Paths::desktopDataHome() + QStringLiteral("/lutris/pga.db"),
        home + QStringLiteral("/.var/app/net.lutris.Lutris/data/lutris/pga.db"),
    };
}

LutrisSource::LutrisSource(const QStringList &databases)
    : m_databases(databases)
{
}

QString LutrisSource::name() const
{
    return QStringLiteral("Lutris");
}

QString LutrisSource::unavailableReason() const
{
    const bool found = std::any_of(m_databases.cbegin(), m_databases.cend(), [](const QString &path) { return QFileInfo(path).isFile(); });
    return found ? QString() : QCoreApplication::translate("LutrisSource", "Lutris not found");
}

QList<FoundGame> LutrisSource::findGames(ScanControl &control) const
{
    QList<FoundGame> games;
    QSet<QString> seen;
    for (const QString &path : m_databases) {
        if (QFileInfo(path).isFile() && !control.cancelled.load(std::memory_order_relaxed))
            readDatabase(path, readGames, control, seen, games);
    }
    // After every database's installed games: a store's game installed by one Lutris is installed.
    if (control.includeNotInstalled) {
        QSet<QString> owned;
        for (const FoundGame &game : games)
            owned.insert(game.ownedId);
        for (const QString &path : m_databases) {
            if (QFileInfo(path).isFile() && !control.cancelled.load(std::memory_order_relaxed))
                readDatabase(path, readServiceGames, control, owned, games);
        }
    }
    std::sort(games.begin(), games.end(), [](const FoundGame &a, const FoundGame &b) {
        return a.title.compare(b.title, Qt::CaseInsensitive) < 0;
    });
    return games;
}
