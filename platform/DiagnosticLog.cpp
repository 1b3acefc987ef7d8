#include "platform/DiagnosticLog.h"

#include "platform/Paths.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>

namespace {
// Guards the file and its turning over: the store's writer thread and the GUI thread both write.
QMutex logMutex;
qint64 fileSizeLimit = DiagnosticLog::defaultFileSizeLimit;

bool appendToFile(const QString &path, const QByteArray &line)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (QFileInfo(path).size() > fileSizeLimit) {
        const QString previous = path + QStringLiteral(".1");
        QFile::remove(previous);
        QFile::rename(path, previous);
    }
    QFile file(path);
    return file.open(QIODevice::Append | QIODevice::Text) && file.write(line) == line.size() && file.flush();
}
}

void DiagnosticLog::write(const QString &prefix, const QString &errorText)
{
    const QString line = prefix + errorText;
    const QMutexLocker lock(&logMutex);
    qWarning().noquote() << line;
    // The log lives beside the store: when that disk is full or read-only, the line goes to the
    // cache folder, so the reason a save failed is still kept.
    const QByteArray bytes = line.toUtf8() + '\n';
    if (!appendToFile(Paths::diagnosticLogFile(), bytes))
        appendToFile(Paths::fallbackLogFile(), bytes);
}

void DiagnosticLog::setFileSizeLimit(qint64 bytes)
{
    const QMutexLocker lock(&logMutex);
    fileSizeLimit = bytes;
}
