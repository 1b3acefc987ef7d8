#include "LutrisSource.h"

#include "DiagnosticLog.h"
#include "Paths.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>

namespace {

constexpr qsizetype maxTextLength = 4096;
// Lutris holds its database locked while it writes to it: a short wait, then the user is asked
// to try again, instead of the driver's five seconds.
constexpr int busyTimeoutMs = 250;
constexpr int maxGames = 100000;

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

FoundGame gameOf(const QString &database, qint64 id, const QString &name, const QString &slug, const QString &directory)
{
    FoundGame game;
    game.title = name.trimmed();
    game.console = QStringLiteral("PC");
    game.installDir = QDir::toNativeSeparators(directory);
    game.location = directory.isEmpty() ? QDir::toNativeSeparators(database) : game.installDir;
    game.type = GameType::pc;
    game.launchUrl = QStringLiteral("lutris:rungameid/") + QString::number(id);
    game.imagePath = coverOf(database, slug);
    game.source = QStringLiteral("lutris");
    game.sourceId = slug;
    return game;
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
    if (!query.exec(QStringLiteral("SELECT id, name, slug, directory FROM games WHERE installed = 1 ORDER BY id")))
        return reportFailedQuery(database, query, control);
    int rows = 0;
    while (query.next() && rows++ < maxGames && !control.cancelled.load(std::memory_order_relaxed)) {
        control.itemsSeen.fetch_add(1, std::memory_order_relaxed);
        bool idOk = false;
        const qint64 id = query.value(0).toLongLong(&idOk);
        const QString name = query.value(1).toString();
        const QString slug = query.value(2).toString();
        const QString directory = query.value(3).toString();
        if (!idOk || id <= 0 || name.trimmed().isEmpty() || slug.isEmpty() || seen.contains(slug)
            || name.size() > maxTextLength || slug.size() > maxTextLength || directory.size() > maxTextLength)
            continue;
        seen.insert(slug);
        games.append(gameOf(database.databaseName(), id, name, slug, directory));
    }
    if (query.lastError().isValid())
        reportFailedQuery(database, query, control);
}

// Opens the database read-only on a connection of its own, which is removed again.
void readDatabase(const QString &path, ScanControl &control, QSet<QString> &seen, QList<FoundGame> &games)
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
    return found ? QString() : QStringLiteral("Lutris not found");
}

QList<FoundGame> LutrisSource::findGames(ScanControl &control) const
{
    QList<FoundGame> games;
    QSet<QString> seen;
    for (const QString &path : m_databases) {
        if (QFileInfo(path).isFile() && !control.cancelled.load(std::memory_order_relaxed))
            readDatabase(path, control, seen, games);
    }
    std::sort(games.begin(), games.end(), [](const FoundGame &a, const FoundGame &b) {
        return a.title.compare(b.title, Qt::CaseInsensitive) < 0;
    });
    return games;
}
