/*
 * Joins the disc paths into playlist text, one per line, and saves it under a name made from the
 * title and a hash of that text.
 */
#include "import/DiscPlaylist.h"

#include "platform/FileNameBytes.h"
#include "platform/Paths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QSaveFile>

namespace DiscPlaylist {

QString write(const QString &title, const QStringList &discs)
{
    const QString folder = Paths::dataDir() + QStringLiteral("/playlists");
    if (!QDir().mkpath(folder))
        return {};
    QByteArray text;
    for (const QString &disc : discs)
        text += FileNameBytes::toBytes(QDir::toNativeSeparators(disc)) + '\n';
    QString name = FileNameBytes::shown(title).left(80);
    for (QChar &c : name) {
        if (c == u'/' || c == u'\\' || c == u':' || c == u'*' || c == u'?' || c == u'"' || c == u'<' || c == u'>' || c == u'|')
            c = u'_';
    }
    // The id depends on the paths and their order, so games with one title but different discs get
    // separate files.
    const QString id = QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Sha1).toHex().left(10));
    const QString path = folder + u'/' + name + u' ' + id + QStringLiteral(".m3u");
    // QSaveFile replaces the target only at commit, so a failed write leaves an earlier playlist
    // whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        return {};
    return QDir::toNativeSeparators(path);
}

}
