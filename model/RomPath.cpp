#include "model/RomPath.h"

#include "platform/DiagnosticLog.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>
#include <optional>

namespace {

const QString ebootName = QStringLiteral("EBOOT.BIN");

// Depth first, each folder in the order the file system lists it, following links. A folder
// reached a second time (a link loop, or two links to one place) is not walked again. The walk
// stops at the first folder that cannot be read and reports it in error().
class EbootSearch
{
public:
    std::optional<QString> findIn(const QString &folder)
    {
        const QString canonical = QFileInfo(folder).canonicalFilePath();
        if (m_visited.contains(canonical))
            return std::nullopt;
        m_visited.insert(canonical);
        if (!QFileInfo(folder).isReadable()) {
            m_error = QStringLiteral("cannot read folder ") + QDir::toNativeSeparators(folder);
            return std::nullopt;
        }
        QDirIterator entries(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        while (entries.hasNext() && m_error.isEmpty()) {
            const QFileInfo entry(entries.next());
            if (entry.isDir()) {
                if (auto found = findIn(entry.filePath()))
                    return found;
            } else if (entry.fileName().toUpper() == ebootName) {
                return QDir::toNativeSeparators(entry.filePath());
            }
        }
        return std::nullopt;
    }

    QString error() const { return m_error; }

private:
    QSet<QString> m_visited;
    QString m_error;
};

}

QString ps3GameEboot(const QString &folder)
{
    const QDir dir(folder);
    const QStringList candidates = {
        QStringLiteral("PS3_GAME/USRDIR/") + ebootName,
        QStringLiteral("USRDIR/") + ebootName,
        ebootName,
    };
    for (const QString &candidate : candidates) {
        const QString file = dir.filePath(candidate);
        if (QFileInfo(file).isFile())
            return QDir::toNativeSeparators(file);
    }
    return {};
}

QString resolveRomPath(const QString &path)
{
    if (path.isEmpty() || !QFileInfo(path).isDir())
        return path;

    const QString layoutEboot = ps3GameEboot(path);
    if (!layoutEboot.isEmpty())
        return layoutEboot;

    EbootSearch search;
    const std::optional<QString> found = search.findIn(path);
    if (!search.error().isEmpty()) {
        DiagnosticLog::write(QStringLiteral("ROM path resolve failed: "), search.error());
        return path;
    }
    return found.value_or(path);
}
