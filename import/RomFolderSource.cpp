#include "import/RomFolderSource.h"

#include "model/ConsoleNames.h"
#include "platform/DiagnosticLog.h"
#include "platform/FileNameBytes.h"
#include "import/RomNames.h"
#include "model/RomPath.h"
#include "model/RomSheet.h"
#include "model/SystemCatalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <vector>

namespace {

using SystemCatalogue::System;

const QString unknownConsole = QStringLiteral("Unknown");

// A folder's name without its bracketed notes: "Nintendo - Game Boy (20240101-000000)".
QString withoutGroups(const QString &name)
{
    QString plain;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        const qsizetype end = c == u'(' ? name.indexOf(u')', i + 1) : c == u'[' ? name.indexOf(u']', i + 1) : -1;
        if (end < 0)
            plain.append(c);
        else
            i = end;
    }
    return plain;
}

// The system a folder's name stands for: a whole name of the catalogue ("snes", "Nintendo -
// Super Nintendo Entertainment System (Combined)"); outside any system's folder also a name that
// holds one ("My PS2 ISOs"). Inside one, folders are games and their names are only taken whole.
const System *systemOfFolderName(const QString &name, const System *outer)
{
    const QString plain = withoutGroups(name);
    return outer ? SystemCatalogue::byName(plain) : SystemCatalogue::fromName(plain);
}

// Arcade sets: only their archives are games; anything else beside them belongs to a set.
bool isArcade(const System *system)
{
    static const QStringList ids = {QStringLiteral("arcade"), QStringLiteral("fbneo"), QStringLiteral("neogeo"),
                                    QStringLiteral("naomi")};
    return system && ids.contains(system->id);
}

// The system a file's extension gives it in a folder of `folder`'s system (or of none).
const System *systemOfFile(const QString &extension, const System *folder, bool *isGame)
{
    *isGame = true;
    if (folder && folder->extensions.contains(extension))
        return folder;
    if (const System *only = SystemCatalogue::byExtension(extension))
        return only;
    if (isArcade(folder))
        *isGame = false;
    return folder;
}

// Disc images of one game that may lie side by side; the first of this order is kept.
const QStringList &discImageOrder()
{
    static const QStringList order = {QStringLiteral("m3u"), QStringLiteral("gdi"), QStringLiteral("cue"),
                                      QStringLiteral("chd"), QStringLiteral("cdi"), QStringLiteral("iso"),
                                      QStringLiteral("ccd"), QStringLiteral("img"), QStringLiteral("bin")};
    return order;
}

bool isSwitchFile(const QString &extension)
{
    return extension == u"nsp" || extension == u"xci" || extension == u"nsz" || extension == u"xcz";
}

// An unpacked Wii U game: the folder that holds code/*.rpx.
bool isUnpackedWiiU(const QString &folder)
{
    QDirIterator code(folder + QStringLiteral("/code"), {QStringLiteral("*.rpx")}, QDir::Files);
    return code.hasNext();
}

bool mayHoldPs3Layout(const QString &entryName)
{
    return entryName.compare(QLatin1StringView("PS3_GAME"), Qt::CaseInsensitive) == 0
        || entryName.compare(QLatin1StringView("USRDIR"), Qt::CaseInsensitive) == 0
        || entryName.compare(QLatin1StringView("EBOOT.BIN"), Qt::CaseInsensitive) == 0;
}

// One walk of a folder tree. Games are gathered first and the files that sheets list are taken
// out at the end, since a sheet may name files in folders walked before or after it.
class RomWalk
{
public:
    RomWalk(const QString &console, ScanControl &control) : m_console(console), m_control(control) {}

    QList<FoundGame> run(const QString &root)
    {
        m_pending.push_back({root, m_console.isEmpty() ? systemOfFolderName(QFileInfo(root).fileName(), nullptr) : nullptr});
        m_visited.insert(QFileInfo(root).canonicalFilePath());
        while (!m_pending.empty() && !cancelled()) {
            const Folder folder = std::move(m_pending.back());
            m_pending.pop_back();
            visit(folder);
        }
        QList<FoundGame> games = oneGameEach();
        for (FoundGame &game : games) {
            game.location = game.romPath = game.sourceId = QDir::toNativeSeparators(game.location);
            for (QString &disc : game.discs)
                disc = QDir::toNativeSeparators(disc);
        }
        std::sort(games.begin(), games.end(), [](const FoundGame &a, const FoundGame &b) { return a.location < b.location; });
        return games;
    }

private:
    struct Folder {
        QString path;
        const System *system;  // the system its own or an outer folder's name stands for, or none
    };

    // A game as the walk found it, with what tells it from the files beside it.
    struct Found {
        FoundGame game;
        QString folder;
        QString extension;
        int disc = 0;
    };

    // The files that sheets list go; disc images of one game side by side (.cue and .gdi) are
    // one; discs named "(Disc N)" of one title in one folder are one game.
    QList<FoundGame> oneGameEach()
    {
        QHash<QString, qsizetype> kept;  // folder, system, title, variant, disc -> index in `games`
        std::vector<Found> games;
        games.reserve(m_games.size());
        for (Found &found : m_games) {
            if (m_listed.contains(found.game.location.toLower()))
                continue;
            const qsizetype rank = discImageOrder().indexOf(found.extension);
            if (rank < 0) {
                games.push_back(std::move(found));
                continue;
            }
            const QString key = found.folder + u'\n' + found.game.console + u'\n' + found.game.title.toLower() + u'\n'
                                + found.game.variant + u'\n' + QString::number(found.disc);
            const auto same = kept.constFind(key);
            if (same == kept.cend()) {
                kept.insert(key, qsizetype(games.size()));
                games.push_back(std::move(found));
            } else if (rank < discImageOrder().indexOf(games[*same].extension)) {
                games[*same] = std::move(found);
            }
        }
        QHash<QString, qsizetype> firstDisc;  // folder, system, title, variant -> index in `result`
        QList<FoundGame> result;
        result.reserve(qsizetype(games.size()));
        std::sort(games.begin(), games.end(), [](const Found &a, const Found &b) { return a.disc < b.disc; });
        for (Found &found : games) {
            if (found.disc == 0) {
                result.append(std::move(found.game));
                continue;
            }
            const QString key = found.folder + u'\n' + found.game.console + u'\n' + found.game.title.toLower() + u'\n'
                                + found.game.variant;
            const auto first = firstDisc.constFind(key);
            if (first == firstDisc.cend()) {
                firstDisc.insert(key, result.size());
                found.game.discs = {found.game.location};
                result.append(std::move(found.game));
            } else {
                result[*first].discs << found.game.location;
            }
        }
        for (FoundGame &game : result) {
            if (game.discs.size() == 1)
                game.discs.clear();
        }
        return result;
    }

    bool cancelled() const { return m_control.cancelled.load(std::memory_order_relaxed); }

    void visit(const Folder &folder)
    {
        // A folder whose path is not UTF-8 is listed by its bytes alone: Qt cannot open it.
        const bool rawFolder = FileNameBytes::holdsRawBytes(folder.path);
        if (!rawFolder && !QFileInfo(folder.path).isReadable()) {
            DiagnosticLog::write(QStringLiteral("ROM folder skipped: "),
                QStringLiteral("cannot read ") + QDir::toNativeSeparators(folder.path));
            return;
        }
        QList<QFileInfo> entries;
        bool ps3Candidate = false;
        bool codeFolder = false;
        if (!rawFolder) {
            QDirIterator iterator(folder.path, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
            while (iterator.hasNext()) {
                entries.append(iterator.nextFileInfo());
                const QString name = entries.constLast().fileName();
                ps3Candidate = ps3Candidate || mayHoldPs3Layout(name);
                codeFolder = codeFolder || name.compare(QLatin1StringView("code"), Qt::CaseInsensitive) == 0;
            }
        }
        if (ps3Candidate && !ps3GameEboot(folder.path).isEmpty()) {
            addFolder(folder.path, SystemCatalogue::byId(u"ps3"));
            return;
        }
        if (codeFolder && isUnpackedWiiU(folder.path)) {
            addFolder(folder.path, SystemCatalogue::byId(u"wiiu"));
            return;
        }
        for (const QFileInfo &entry : entries) {
            if (cancelled())
                return;
            m_control.itemsSeen.fetch_add(1, std::memory_order_relaxed);
            if (entry.isDir() && entry.suffix().compare(QLatin1StringView("ps3"), Qt::CaseInsensitive) == 0)
                addFolder(entry.filePath(), SystemCatalogue::byId(u"ps3"));
            else if (entry.isDir())
                enter(entry, entry.canonicalFilePath(), folder.system);
            else if (entry.isFile())
                takeFile(entry, folder.system);
        }
        // The names that are not UTF-8, which Qt's listing leaves out, looked at by their bytes.
        for (const QString &name : FileNameBytes::namesQtSkips(folder.path)) {
            if (cancelled())
                return;
            m_control.itemsSeen.fetch_add(1, std::memory_order_relaxed);
            const QFileInfo entry(folder.path + u'/' + name);  // only its parts are asked for
            const FileNameBytes::Kind kind = FileNameBytes::kindOf(entry.filePath());
            if (kind == FileNameBytes::Kind::folder)
                enter(entry, FileNameBytes::canonicalPath(entry.filePath()), folder.system);
            else if (kind == FileNameBytes::Kind::file)
                takeFile(entry, folder.system);
        }
    }

    void enter(const QFileInfo &entry, const QString &canonical, const System *outer)
    {
        if (canonical.isEmpty() || m_visited.contains(canonical))
            return;
        m_visited.insert(canonical);
        const System *named = m_console.isEmpty() ? systemOfFolderName(entry.fileName(), outer) : nullptr;
        m_pending.push_back({entry.filePath(), named ? named : outer});
    }

    void takeFile(const QFileInfo &file, const System *folder)
    {
        const QString fileName = file.fileName();
        const QString extension = file.suffix().toLower();
        if (fileName.startsWith(QLatin1StringView("._")) || !SystemCatalogue::isGameExtension(extension))
            return;  // "._" files are what macOS keeps of a file's attributes
        RomNames::Name name = RomNames::parse(fileName);
        if (name.isBios || (name.isSwitchExtra && isSwitchFile(extension)))
            return;
        if (RomSheet::isSheet(extension))
            noteListedFiles(file, extension);
        QString console = m_console;
        if (console.isEmpty()) {
            bool isGame = true;
            const System *system = systemOfFile(extension, folder, &isGame);
            if (!isGame)
                return;
            console = system ? system->displayName : unknownConsole;
        }
        Found found;
        found.disc = name.disc;
        found.game = gameAt(file.filePath(), console, std::move(name));
        found.folder = file.path();
        found.extension = extension;
        m_games.push_back(std::move(found));
    }

    void noteListedFiles(const QFileInfo &sheet, const QString &extension)
    {
        const QString folder = sheet.path();
        for (QString name : RomSheet::listedFiles(sheet.filePath(), extension)) {
            name.replace(u'\\', u'/');
            const QString beside = folder + u'/' + name.section(u'/', -1);
            m_listed.insert(QDir::cleanPath(beside).toLower());
            m_listed.insert(QDir::cleanPath(QDir::isAbsolutePath(name) ? name : folder + u'/' + name).toLower());
        }
    }

    // An unpacked game: its folder, titled by the folder's name.
    void addFolder(const QString &path, const System *system)
    {
        const QFileInfo folder(path);
        Found found;
        found.game = gameAt(path, m_console.isEmpty() ? system->displayName : m_console,
                            RomNames::parse(folder.fileName(), folder.suffix().compare(QLatin1StringView("ps3"), Qt::CaseInsensitive) == 0));
        found.folder = folder.path();
        m_games.push_back(std::move(found));
    }

    static FoundGame gameAt(const QString &path, const QString &console, RomNames::Name name)
    {
        FoundGame game;
        game.title = FileNameBytes::shown(name.title);
        game.variant = std::move(name.variant);
        game.console = console;
        game.location = path;
        game.type = GameType::emulation;
        game.source = QStringLiteral("rom");
        return game;
    }

    const QString m_console;
    ScanControl &m_control;
    std::vector<Folder> m_pending;
    QSet<QString> m_visited;  // canonical paths of the folders walked or waiting
    QSet<QString> m_listed;   // lower-case paths of the files that sheets list
    std::vector<Found> m_games;
};

}

RomFolderSource::RomFolderSource(const QString &folder, const QString &console)
    : m_folder(folder)
    , m_console(console.isEmpty() || console == detect ? QString() : normalizeConsoleName(console))
{
}

QString RomFolderSource::name() const
{
    return QStringLiteral("ROM Folder");
}

QString RomFolderSource::unavailableReason() const
{
    return QFileInfo(m_folder).isDir() ? QString() : QCoreApplication::translate("RomFolderSource", "Folder not found");
}

QList<FoundGame> RomFolderSource::findGames(ScanControl &control) const
{
    if (!QFileInfo(m_folder).isDir())
        return {};
    return RomWalk(m_console, control).run(QDir::cleanPath(QFileInfo(m_folder).absoluteFilePath()));
}
