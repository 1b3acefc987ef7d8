#include "RomFolderSource.h"

#include "ConsoleNames.h"
#include "DiagnosticLog.h"
#include "FileNameBytes.h"
#include "RomPath.h"
#include "RomSheet.h"
#include "SystemCatalogue.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <vector>

namespace {

const QString unknownConsole = QStringLiteral("Unknown");
const QString ps3Console = QStringLiteral("PlayStation 3");

// The console a folder's name stands for ("snes", "GBA Games"), or empty.
QString consoleOfFolderName(const QString &name)
{
    const SystemCatalogue::System *system = SystemCatalogue::fromName(name);
    return system ? system->displayName : QString();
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
        m_pending.push_back({root, m_console.isEmpty() ? consoleOfFolderName(QFileInfo(root).fileName()) : m_console});
        m_visited.insert(QFileInfo(root).canonicalFilePath());
        while (!m_pending.empty() && !cancelled()) {
            const Folder folder = std::move(m_pending.back());
            m_pending.pop_back();
            visit(folder);
        }
        QList<FoundGame> games;
        for (FoundGame &game : m_games) {
            if (!m_listed.contains(game.location.toLower()))
                games.append(std::move(game));
        }
        for (FoundGame &game : games)
            game.location = game.romPath = game.sourceId = QDir::toNativeSeparators(game.location);
        std::sort(games.begin(), games.end(), [](const FoundGame &a, const FoundGame &b) { return a.location < b.location; });
        return games;
    }

private:
    struct Folder {
        QString path;
        QString console;  // the console its own or an outer folder's name stands for, or empty
    };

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
        if (!rawFolder) {
            QDirIterator iterator(folder.path, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
            while (iterator.hasNext()) {
                entries.append(iterator.nextFileInfo());
                ps3Candidate = ps3Candidate || mayHoldPs3Layout(entries.constLast().fileName());
            }
        }
        if (ps3Candidate && !ps3GameEboot(folder.path).isEmpty()) {
            add(folder.path, m_console.isEmpty() ? ps3Console : m_console);
            return;
        }
        for (const QFileInfo &entry : entries) {
            if (cancelled())
                return;
            m_control.itemsSeen.fetch_add(1, std::memory_order_relaxed);
            if (entry.isDir())
                enter(entry, entry.canonicalFilePath(), folder.console);
            else if (entry.isFile())
                takeFile(entry, folder.console);
        }
        // The names that are not UTF-8, which Qt's listing leaves out, looked at by their bytes.
        for (const QString &name : FileNameBytes::namesQtSkips(folder.path)) {
            if (cancelled())
                return;
            m_control.itemsSeen.fetch_add(1, std::memory_order_relaxed);
            const QFileInfo entry(folder.path + u'/' + name);  // only its parts are asked for
            const FileNameBytes::Kind kind = FileNameBytes::kindOf(entry.filePath());
            if (kind == FileNameBytes::Kind::folder)
                enter(entry, FileNameBytes::canonicalPath(entry.filePath()), folder.console);
            else if (kind == FileNameBytes::Kind::file)
                takeFile(entry, folder.console);
        }
    }

    void enter(const QFileInfo &entry, const QString &canonical, const QString &outerConsole)
    {
        if (canonical.isEmpty() || m_visited.contains(canonical))
            return;
        m_visited.insert(canonical);
        QString console = m_console;
        if (console.isEmpty()) {
            console = consoleOfFolderName(entry.fileName());
            if (console.isEmpty())
                console = outerConsole;
        }
        m_pending.push_back({entry.filePath(), console});
    }

    void takeFile(const QFileInfo &file, const QString &folderConsole)
    {
        const QString extension = file.suffix().toLower();
        if (!SystemCatalogue::isGameExtension(extension))
            return;
        if (RomSheet::isSheet(extension))
            noteListedFiles(file, extension);
        QString console = m_console;
        if (console.isEmpty()) {
            const SystemCatalogue::System *system = SystemCatalogue::byExtension(extension);
            console = system ? system->displayName : !folderConsole.isEmpty() ? folderConsole : unknownConsole;
        }
        add(file.filePath(), console);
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

    void add(const QString &path, const QString &console)
    {
        FoundGame game;
        game.title = FileNameBytes::shown(prettifyTitle(path));
        game.console = console;
        game.location = path;
        game.type = GameType::emulation;
        game.source = QStringLiteral("rom");
        m_games.append(std::move(game));
    }

    const QString m_console;
    ScanControl &m_control;
    std::vector<Folder> m_pending;
    QSet<QString> m_visited;  // canonical paths of the folders walked or waiting
    QSet<QString> m_listed;   // lower-case paths of the files that sheets list
    QList<FoundGame> m_games;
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
    return QFileInfo(m_folder).isDir() ? QString() : QStringLiteral("Folder not found");
}

QList<FoundGame> RomFolderSource::findGames(ScanControl &control) const
{
    if (!QFileInfo(m_folder).isDir())
        return {};
    return RomWalk(m_console, control).run(QDir::cleanPath(QFileInfo(m_folder).absoluteFilePath()));
}
