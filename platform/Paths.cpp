#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace Paths {

void setApplicationIdentity()
{
    QCoreApplication::setOrganizationName(QString());
    QCoreApplication::setApplicationName(QStringLiteral("Quelo"));
}

QString dataDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString storeDir()
{
    return dataDir() + QStringLiteral("/store");
}

QString backupDir()
{
    return dataDir() + QStringLiteral("/store-backups");
}

QString configFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/quelo.ini");
}

QString cacheDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
}

QString imageCacheDir()
{
    return cacheDir() + QStringLiteral("/images");
}

QString logDir()
{
    return dataDir() + QStringLiteral("/logs");
}

QString diagnosticLogFile()
{
    return logDir() + QStringLiteral("/quelo.log");
}

QString fallbackLogFile()
{
    return cacheDir() + QStringLiteral("/quelo.log");
}

QString gameOutputLogFile()
{
    return logDir() + QStringLiteral("/last-game-output.log");
}

}

namespace {
QString xdgFolder(const char *variable, const QString &underHome)
{
    const QString set = qEnvironmentVariable(variable);
    return QDir::isAbsolutePath(set) ? QDir::cleanPath(set) : QDir::homePath() + underHome;
}
}

QString Paths::desktopConfigHome()
{
    return xdgFolder("XDG_CONFIG_HOME", QStringLiteral("/.config"));
}

QString Paths::desktopDataHome()
{
    return xdgFolder("XDG_DATA_HOME", QStringLiteral("/.local/share"));
}
