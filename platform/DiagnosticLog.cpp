#include "DiagnosticLog.h"

#include "Paths.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
constexpr qint64 maxLogBytes = 1024 * 1024;

void appendToFile(const QString &line)
{
    const QString path = Paths::diagnosticLogFile();
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (QFileInfo(path).size() > maxLogBytes) {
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
    qWarning().noquote() << line;
    appendToFile(line);
}
