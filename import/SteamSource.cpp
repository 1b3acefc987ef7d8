#include "import/SteamSource.h"

#include "import/AppInfoReader.h"
#include "import/SteamOwnedGames.h"
#include "platform/DiagnosticLog.h"
#include "platform/FileNameBytes.h"
#include "platform/WindowsRegistry.h"
#include "import/SteamHistory.h"
#include "import/VdfReader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QRegularExpression>
#include <algorithm>
#include <optional>

namespace {

constexpr unsigned installedFlag = 4;

// Steam's own tools and runtimes, which the client lists as apps beside the games: the
// compatibility layers ("Proton 9.0", "Proton Experimental"), runtimes and redistributables.
bool isSteamTool(unsigned appId, const QString &name)
{
    static const QSet<unsigned> toolIds = {
        228980,   // Steamworks Common Redistributables
        1070560,  // Steam Linux Runtime 1.0 (scout)
        1391110,  // Steam Linux Runtime 2.0 (soldier)
        1628350,  // Steam Linux Runtime 3.0 (sniper)
        1161040,  // Proton BattlEye Runtime
        1826330,  // Proton EasyAntiCheat Runtime
    };
    static const QRegularExpression toolName(QStringLiteral(
        "^(Proton( [0-9]| Experimental| Hotfix| Next|$)|Steam Linux Runtime|Steamworks Common Redistributables)"));
    return toolIds.contains(appId) || toolName.match(name).hasMatch();
}

void reportSkipped(const QString &path, const QString &why)
{
    DiagnosticLog::write(QStringLiteral("Steam file skipped: "), QDir::toNativeSeparators(path) + QStringLiteral(": ") + why);
}

// The library folders the client lists besides its own folder: "path" in each numbered block,
// or, in files of older clients, the text of each numbered entry.
QStringList listedLibraries(const QString &root)
{
    const QString path = root + QStringLiteral("/steamapps/libraryfolders.vdf");
    if (!QFileInfo::exists(path))
        return {};
    const VdfReader::Reading reading = VdfReader::readFile(path);
    if (!reading.failure.isEmpty()) {
        reportSkipped(path, reading.failure);
        return {};
    }
    const VdfNode *folders = reading.root.child(u"libraryfolders");
    if (!folders)
        return {};
    QStringList libraries;
    for (const VdfNode &entry : folders->children) {
        bool numbered = false;
        entry.key.toUInt(&numbered);
        const QString library = entry.isBlock ? entry.text(u"path") : entry.value;
        if (numbered && !library.isEmpty())
            libraries << library;
    }
    return libraries;
}

bool isFolderName(const QString &name)
{
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') && !name.contains(u'\\');
}

QString coverOf(const QString &root, const QString &appId)
{
    const QString cache = root + QStringLiteral("/appcache/librarycache/");
    for (const QString &candidate : {cache + appId + QStringLiteral("_library_600x900.jpg"),
             cache + appId + QStringLiteral("/library_600x900.jpg")}) {
        if (QFileInfo(candidate).isFile())
            return QDir::toNativeSeparators(candidate);
    }
    return {};
}

// The game an app manifest describes, or nothing for a tool, an app not fully installed or a
// damaged manifest (the last with a diagnostic line).
std::optional<FoundGame> gameOf(const QString &manifest, const QString &library, const QString &root)
{
    const VdfReader::Reading reading = VdfReader::readFile(manifest);
    const VdfNode *state = reading.root.child(u"AppState");
    QString damage = reading.failure;
    if (damage.isEmpty() && (!state || !state->isBlock))
        damage = QStringLiteral("no AppState block");
    bool idOk = false;
    const unsigned appId = state ? state->text(u"appid").toUInt(&idOk) : 0;
    if (damage.isEmpty() && (!idOk || appId == 0))
        damage = QStringLiteral("no app id");
    const QString installDir = state ? state->text(u"installdir") : QString();
    if (damage.isEmpty() && !isFolderName(installDir))
        damage = QStringLiteral("the install folder is not a folder name");
    if (!damage.isEmpty()) {
        reportSkipped(manifest, damage);
        return std::nullopt;
    }
    const QString name = state->text(u"name");
    if (!(state->text(u"StateFlags").toUInt() & installedFlag))
        return std::nullopt;

    FoundGame game;
    game.sourceId = QString::number(appId);
    game.title = FileNameBytes::shown(name.trimmed().isEmpty() ? installDir : name.trimmed());
    game.console = QStringLiteral("PC");
    game.installDir = QDir::toNativeSeparators(library + QStringLiteral("/steamapps/common/") + installDir);
    game.location = game.installDir;
    game.type = GameType::pc;
    game.launchUrl = QStringLiteral("steam://rungameid/") + game.sourceId;
    game.imagePath = coverOf(root, game.sourceId);
    game.source = QStringLiteral("steam");
    return game;
}

// The play time and last play the client keeps per app for each of its users; where several
// users played one app, the most of each counts.
QHash<unsigned, SteamHistory::Entry> historyOf(const QString &root)
{
    QHash<unsigned, SteamHistory::Entry> history;
    const QDir users(root + QStringLiteral("/userdata"));
    for (const QString &user : users.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString path = users.filePath(user) + QStringLiteral("/config/localconfig.vdf");
        if (!QFileInfo(path).isFile())
            continue;
        const VdfReader::Reading reading = VdfReader::readFile(path);
        if (reading.failure.isEmpty())
            SteamHistory::merge(history, SteamHistory::of(reading.root));
        else
            reportSkipped(path, reading.failure);
    }
    return history;
}

void addHistory(QList<FoundGame> &games, const QString &root)
{
    const QHash<unsigned, SteamHistory::Entry> history = historyOf(root);
    for (FoundGame &game : games) {
        const auto known = history.constFind(game.sourceId.toUInt());
        if (known != history.cend()) {
            game.playMinutes = known->minutes;
            game.lastPlayed = known->lastPlayed;
        }
    }
}

// Leaves out what is not a game: by the kind the client's app cache gives each app, and where the
// cache does not know an app (or cannot be read), by the names and ids of the client's own tools.
void keepGames(QList<FoundGame> &games, const QString &root)
{
    QSet<unsigned> ids;
    for (const FoundGame &game : std::as_const(games))
        ids.insert(game.sourceId.toUInt());
    const QString cache = root + QStringLiteral("/appcache/appinfo.vdf");
    AppInfoReader::Reading reading;
    if (QFileInfo::exists(cache)) {
        reading = AppInfoReader::readFile(cache, ids);
        if (!reading.failure.isEmpty())
            reportSkipped(cache, reading.failure);
    }
    games.removeIf([&reading](const FoundGame &game) {
        const unsigned appId = game.sourceId.toUInt();
        const auto app = reading.apps.constFind(appId);
        if (app != reading.apps.cend() && !app->kind.isEmpty())
            return !AppInfoReader::isPlayable(*app);
        return isSteamTool(appId, game.title);
    });
}

}

QStringList SteamSource::defaultRoots(const QString &home)
{
#ifdef Q_OS_WIN
    Q_UNUSED(home);
    const QString path = WindowsRegistry::text(QStringLiteral("HKEY_CURRENT_USER\\Software\\Valve\\Steam"),
                                               QStringLiteral("SteamPath"));
    return path.isEmpty() ? QStringList() : QStringList{path};
#else
    // The links a client makes in ~/.steam, its usual folder, the Snap's, and the Flatpak's in
    // its newer and its older layout. One client seen through several of these is read once.
    return {
        home + QStringLiteral("/.steam/steam"),
        home + QStringLiteral("/.steam/root"),
        home + QStringLiteral("/.local/share/Steam"),
        home + QStringLiteral("/snap/steam/common/.local/share/Steam"),
        home + QStringLiteral("/.var/app/com.valvesoftware.Steam/.local/share/Steam"),
        home + QStringLiteral("/.var/app/com.valvesoftware.Steam/data/Steam"),
    };
#endif
}

SteamSource::SteamSource(const QStringList &roots)
    : m_roots(roots)
{
}

QString SteamSource::name() const
{
    return QStringLiteral("Steam");
}

QString SteamSource::unavailableReason() const
{
    for (const QString &root : m_roots) {
        if (QFileInfo(root + QStringLiteral("/steamapps")).isDir())
            return {};
    }
    return QCoreApplication::translate("SteamSource", "Steam not found");
}

QList<FoundGame> SteamSource::findGames(ScanControl &control) const
{
    QList<FoundGame> games;
    QSet<QString> seenFolders;  // canonical paths of the roots and libraries read
    QSet<QString> seenApps;
    for (const QString &root : m_roots) {
        const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
        if (canonicalRoot.isEmpty() || !QFileInfo(root + QStringLiteral("/steamapps")).isDir() || seenFolders.contains(canonicalRoot))
            continue;
        QList<FoundGame> rootGames;
        for (const QString &library : QStringList{root} + listedLibraries(root)) {
            const QString canonical = QFileInfo(library).canonicalFilePath();
            if (canonical.isEmpty() || seenFolders.contains(canonical))
                continue;
            seenFolders.insert(canonical);
            const QDir apps(library + QStringLiteral("/steamapps"));
            for (const QString &file : apps.entryList({QStringLiteral("appmanifest_*.acf")}, QDir::Files, QDir::Name)) {
                if (control.cancelled.load(std::memory_order_relaxed))
                    return games;
                control.itemsSeen.fetch_add(1, std::memory_order_relaxed);
                std::optional<FoundGame> game = gameOf(apps.filePath(file), library, root);
                if (game && !seenApps.contains(game->sourceId)) {
                    seenApps.insert(game->sourceId);
                    rootGames.append(std::move(*game));
                }
            }
        }
        keepGames(rootGames, root);
        addHistory(rootGames, root);
        games.append(rootGames);
    }
    std::sort(games.begin(), games.end(), [](const FoundGame &a, const FoundGame &b) {
        return a.title.compare(b.title, Qt::CaseInsensitive) < 0;
    });
    return games;
}

bool SteamSource::fetchOwnedGames(QObject *context, OwnedAnswer done) const
{
    if (!SteamOwnedGames::configured())
        return false;
    SteamOwnedGames::fetch(context, std::move(done));
    return true;
}
