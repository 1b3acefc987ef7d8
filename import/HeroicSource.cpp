#include "import/HeroicSource.h"

#include "model/ConsoleNames.h"
#include "platform/DiagnosticLog.h"
#include "import/HeroicReader.h"
#include "platform/Paths.h"
#include "platform/UriComponent.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <functional>

namespace {

using InstalledReader = std::function<HeroicReader::Reading<QList<HeroicReader::InstalledGame>>(QByteArrayView)>;

// One store Heroic installs from: the runner its launch address names, the list of what is
// installed (the first of these files that exists) and the lists its titles may come from.
struct Store {
    const char *runner;
    QStringList installedLists;
    QStringList titleLists;
    InstalledReader readInstalled;
    QString ownedList;  // Heroic's cache of every game the store account owns; empty for none
};

QList<Store> storesOf(const QString &config)
{
    const auto in = [&config](const char *path) { return config + u'/' + QString::fromLatin1(path); };
    return {
        // Heroic before 2.5 shared the list of a separately installed Legendary beside its own folder.
        {"legendary", {in("legendaryConfig/legendary/installed.json"), in("../legendary/installed.json")}, {},
            HeroicReader::epicInstalled, in("store_cache/legendary_library.json")},
        {"gog", {in("gog_store/installed.json")}, {in("store_cache/gog_library.json"), in("gog_store/library.json")},
            HeroicReader::gogInstalled, in("store_cache/gog_library.json")},
        {"nile", {in("nile_config/nile/installed.json")}, {in("store_cache/nile_library.json"), in("nile_config/nile/library.json")},
            HeroicReader::amazonInstalled, in("store_cache/nile_library.json")},
        // Programs the player added to Heroic by hand.
        {"sideload", {in("sideload_apps/library.json")}, {}, HeroicReader::sideloaded, {}},
    };
}

// The file's bytes, or nothing (with a diagnostic line) when it cannot be read whole.
std::optional<QByteArray> readList(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        DiagnosticLog::write(QStringLiteral("Heroic list skipped: "), QDir::toNativeSeparators(path) + QStringLiteral(": ") + file.errorString());
        return std::nullopt;
    }
    // At most one byte over the bound; a file's size is not taken as its length (it may grow).
    return file.read(std::min(file.size(), HeroicReader::maxBytes) + 1);
}

template <typename Value>
std::optional<Value> valueOf(const QString &path, const HeroicReader::Reading<Value> &reading)
{
    if (reading.failure.isEmpty())
        return reading.value;
    DiagnosticLog::write(QStringLiteral("Heroic list skipped: "), QDir::toNativeSeparators(path) + QStringLiteral(": ") + reading.failure);
    return std::nullopt;
}

QHash<QString, QString> titlesOf(const Store &store)
{
    QHash<QString, QString> titles;
    for (const QString &path : store.titleLists) {
        if (!QFileInfo::exists(path))
            continue;
        if (const std::optional<QByteArray> bytes = readList(path)) {
            if (const auto read = valueOf(path, HeroicReader::titles(*bytes))) {
                for (auto title = read->cbegin(); title != read->cend(); ++title)
                    titles.insert(title.key(), titles.value(title.key(), title.value()));  // the first list wins
            }
        }
    }
    return titles;
}

QList<HeroicReader::InstalledGame> installedOf(const Store &store)
{
    for (const QString &path : store.installedLists) {
        if (!QFileInfo::exists(path))
            continue;
        const std::optional<QByteArray> bytes = readList(path);
        if (!bytes)
            return {};
        return valueOf(path, store.readInstalled(*bytes)).value_or(QList<HeroicReader::InstalledGame>());
    }
    return {};
}

QList<HeroicReader::OwnedGame> ownedOf(const Store &store)
{
    if (store.ownedList.isEmpty() || !QFileInfo::exists(store.ownedList))
        return {};
    if (const std::optional<QByteArray> bytes = readList(store.ownedList))
        return valueOf(store.ownedList, HeroicReader::ownedGames(*bytes)).value_or(QList<HeroicReader::OwnedGame>());
    return {};
}

// What Heroic recorded of each game's play (store/timestamp.json), by app name.
QHash<QString, HeroicReader::PlayRecord> playRecordsOf(const QString &config)
{
    const QString path = config + QStringLiteral("/store/timestamp.json");
    if (!QFileInfo::exists(path))
        return {};
    if (const std::optional<QByteArray> bytes = readList(path))
        return valueOf(path, HeroicReader::playRecords(*bytes)).value_or(QHash<QString, HeroicReader::PlayRecord>());
    return {};
}

QString launchUrlOf(const QString &runner, const QString &appName)
{
    return QStringLiteral("heroic://launch/") + runner + u'/' + encodeUriComponent(appName);
}

// The games of the store's library cache not yet among the found ones. Heroic's launch address
// of a game it has not installed offers to install it.
void addNotInstalled(const Store &store, const QHash<QString, HeroicReader::PlayRecord> &played, ScanControl &control,
                     QSet<QString> &seen, QList<FoundGame> &games)
{
    const QString runner = QString::fromLatin1(store.runner);
    for (const HeroicReader::OwnedGame &entry : ownedOf(store)) {
        if (control.cancelled.load(std::memory_order_relaxed))
            return;
        control.itemsSeen.fetch_add(1, std::memory_order_relaxed);
        if (seen.contains(runner + u'/' + entry.appName))
            continue;
        seen.insert(runner + u'/' + entry.appName);
        FoundGame game;
        game.title = entry.title.trimmed();
        game.console = QStringLiteral("PC");
        game.location = QDir::toNativeSeparators(store.ownedList);
        game.type = GameType::pc;
        game.launchUrl = launchUrlOf(runner, entry.appName);
        game.source = QStringLiteral("heroic");
        game.sourceId = entry.appName;
        game.notInstalled = true;
        const HeroicReader::PlayRecord record = played.value(entry.appName);
        game.playMinutes = record.minutes;
        game.lastPlayed = record.lastPlayed;
        games.append(std::move(game));
    }
}

}

QStringList HeroicSource::defaultConfigFolders()
{
    const QString home = QDir::homePath();
    return {
        Paths::desktopConfigHome() + QStringLiteral("/heroic"),
        home + QStringLiteral("/.var/app/com.heroicgameslauncher.hgl/config/heroic"),
    };
}

HeroicSource::HeroicSource(const QStringList &configFolders)
    : m_configFolders(configFolders)
{
}

QString HeroicSource::name() const
{
    return QStringLiteral("Heroic");
}

QString HeroicSource::unavailableReason() const
{
    const bool found = std::any_of(m_configFolders.cbegin(), m_configFolders.cend(), [](const QString &folder) { return QFileInfo(folder).isDir(); });
    return found ? QString() : QCoreApplication::translate("HeroicSource", "Heroic not found");
}

QList<FoundGame> HeroicSource::findGames(ScanControl &control) const
{
    QList<FoundGame> games;
    QSet<QString> seen;  // runner and app name
    for (const QString &config : m_configFolders) {
        if (!QFileInfo(config).isDir())
            continue;
        const QHash<QString, HeroicReader::PlayRecord> played = playRecordsOf(config);
        for (const Store &store : storesOf(config)) {
            const QList<HeroicReader::InstalledGame> installed = installedOf(store);
            const QHash<QString, QString> titles = installed.isEmpty() ? QHash<QString, QString>() : titlesOf(store);
            const QString runner = QString::fromLatin1(store.runner);
            for (const HeroicReader::InstalledGame &entry : installed) {
                if (control.cancelled.load(std::memory_order_relaxed))
                    return games;
                control.itemsSeen.fetch_add(1, std::memory_order_relaxed);
                if (seen.contains(runner + u'/' + entry.appName))
                    continue;
                seen.insert(runner + u'/' + entry.appName);
                FoundGame game;
                game.title = (!entry.title.trimmed().isEmpty() ? entry.title : titles.value(entry.appName)).trimmed();
                if (game.title.isEmpty())
                    game.title = prettifyTitle(entry.installPath);
                game.console = QStringLiteral("PC");
                game.installDir = QDir::toNativeSeparators(entry.installPath);
                game.location = game.installDir;
                game.type = GameType::pc;
                game.launchUrl = launchUrlOf(runner, entry.appName);
                game.source = QStringLiteral("heroic");
                game.sourceId = entry.appName;
                game.installGone = !QFileInfo(entry.installPath).isDir();
                const HeroicReader::PlayRecord record = played.value(entry.appName);
                game.playMinutes = record.minutes;
                game.lastPlayed = record.lastPlayed;
                games.append(std::move(game));
            }
        }
    }
    // After every folder's installed games: a game installed by one Heroic is installed.
    for (const QString &config : control.includeNotInstalled ? m_configFolders : QStringList()) {
        if (!QFileInfo(config).isDir())
            continue;
        const QHash<QString, HeroicReader::PlayRecord> played = playRecordsOf(config);
        for (const Store &store : storesOf(config))
            addNotInstalled(store, played, control, seen, games);
    }
    std::sort(games.begin(), games.end(), [](const FoundGame &a, const FoundGame &b) {
        return a.title.compare(b.title, Qt::CaseInsensitive) < 0;
    });
    return games;
}
