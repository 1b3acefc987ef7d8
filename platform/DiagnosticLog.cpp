#include "DiagnosticLog.h"

#include "Paths.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>

namespace {
// Guards the file and its turning over: the store's writer thread and the GUI thread both write.
QMutex logMutex;
qint64 fileSizeLimit = DiagnosticLog::defaultFileSizeLimit;

void appendToFile(const QString &line)
{
    const QString path = Paths::diagnosticLogFile();
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (QFileInfo(path).size() > fileSizeLimit) {
        const QString previous = path + QStringLiteral(".1");
        QFile::remove(previous);
        QFile::rename(path, previous);
    }
    QFile file(path);
    if (file.open(QIODevice::Append | QIODevice::Text))
        file.write(line.toUtf8() + '\n');
}
}

void DiagnosticLog::write(const QString &prefix, const QString &errorText)
{
    const QString line = prefix + errorText;
    const QMutexLocker lock(&logMutex);
    qWarning().noquote() << line;
    appendToFile(line);
}

void DiagnosticLog::setFileSizeLimit(qint64 bytes)
{
    const QMutexLocker lock(&logMutex);
    fileSizeLimit = bytes;
}
