/*
 * Reads installation folders and single values through QSettings on Windows, and answers with
 * empty text elsewhere.
 */
#include "platform/WindowsRegistry.h"

#ifdef Q_OS_WIN
#include <QSettings>
#endif

namespace WindowsRegistry {

QString installFolder(const QString &key)
{
#ifdef Q_OS_WIN
    const QSettings registry(key, QSettings::NativeFormat);
    for (const char *name : {"InstallLocation", "InstallPath"}) {
        const QString folder = registry.value(QLatin1StringView(name)).toString().trimmed();
        // The first name with a non-blank value wins. Surrounding quotes are cut off; the size
        // check spares a lone quote, which both starts and ends the text.
        if (!folder.isEmpty())
            return folder.startsWith(QLatin1Char('"')) && folder.endsWith(QLatin1Char('"')) && folder.size() > 1
                ? folder.mid(1, folder.size() - 2)
                : folder;
    }
    return {};
#else
    Q_UNUSED(key);
    return {};
#endif
}

QString text(const QString &key, const QString &name)
{
#ifdef Q_OS_WIN
    return QSettings(key, QSettings::NativeFormat).value(name).toString();
#else
    Q_UNUSED(key);
    Q_UNUSED(name);
    return {};
#endif
}

}
