#include "model/GameFolder.h"

#include <QStringList>

namespace GameFolder {
namespace {

// Folders under the home that hold many things, never one game alone.
const QStringList &sharedHomeFolders()
{
    static const QStringList folders = {
        QStringLiteral("Games"), QStringLiteral("Games/Heroic"), QStringLiteral("Games/Heroic/Prefixes"),
        QStringLiteral("Desktop"), QStringLiteral("Downloads"), QStringLiteral("Documents"),
        QStringLiteral("Applications"), QStringLiteral(".local"), QStringLiteral(".local/share"),
        QStringLiteral(".local/share/Steam"), QStringLiteral(".local/share/lutris"), QStringLiteral(".config"),
        QStringLiteral(".steam"), QStringLiteral(".var"), QStringLiteral(".var/app"), QStringLiteral("snap"),
    };
    return folders;
}

// Windows folders that hold many programs.
const QStringList &sharedSystemFolders()
{
    static const QStringList folders = {
        QStringLiteral("program files"), QStringLiteral("program files (x86)"), QStringLiteral("windows"),
        QStringLiteral("users"), QStringLiteral("games"), QStringLiteral("gog games"),
        QStringLiteral("program files/epic games"), QStringLiteral("program files (x86)/steam"),
    };
    return folders;
}

bool isLibraryRoot(const QString &clean)
{
    // Steam's library folders and the folder of all its games.
    const QString name = clean.section(u'/', -1).toLower();
    const QString parent = clean.section(u'/', -2, -2).toLower();
    return name == u"steamapps" || (name == u"common" && parent == u"steamapps") || name == u"steamlibrary";
}

}

bool isOneGamesFolder(const QString &path, const QString &home)
{
    if (path.trimmed().isEmpty())
        return false;
    // Both separators count, so that a folder of either system is judged alike.
    QString clean = QDir::cleanPath(QString(path).replace(u'\\', u'/'));
    if (clean.size() > 1 && clean.endsWith(u'/'))
        clean.chop(1);
    const QString cleanHome = QDir::cleanPath(QDir::fromNativeSeparators(home));
    // The root, a drive, or a top-level folder (/usr, /opt, /home, D:/Games).
    const QString withoutDrive = clean.size() >= 2 && clean.at(1) == u':' ? clean.mid(2) : clean;
    if (withoutDrive.split(u'/', Qt::SkipEmptyParts).size() <= 1)
        return false;
    // The home or a folder it lies in.
    if (cleanHome == clean || cleanHome.startsWith(clean + u'/'))
        return false;
    for (const QString &shared : sharedHomeFolders()) {
        if (clean.compare(cleanHome + u'/' + shared, Qt::CaseInsensitive) == 0)
            return false;
    }
    const QString systemRelative = withoutDrive.mid(1).toLower();
    if (sharedSystemFolders().contains(systemRelative))
        return false;
    return !isLibraryRoot(clean);
}

}
