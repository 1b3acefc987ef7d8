#include "Config.h"

#include "DiagnosticLog.h"
#include "Paths.h"

#include <QSettings>

namespace {

struct Values {
    QUrl steamGridBaseUrl;
    QString steamGridApiKey;
    QUrl placeholderBaseUrl;
    QUrl webHomeUrl;
};

QUrl readUrl(const QSettings &settings, const QString &key, const QString &fallback, bool httpsOnly)
{
    const QUrl defaultUrl(fallback);
    const QString settingsKey = QStringLiteral("Quelo/") + key;
    if (!settings.contains(settingsKey))
        return defaultUrl;
    const QString text = settings.value(settingsKey).toString().trimmed();
    QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme();
    const bool usable = url.isValid() && !url.host().isEmpty()
        && (scheme == QLatin1String("https") || (!httpsOnly && scheme == QLatin1String("http")));
    if (!usable) {
        DiagnosticLog::write(QStringLiteral("Configuration value ignored: "), key);
        return defaultUrl;
    }
    // Addresses are joined with paths later; keep them without a trailing slash.
    while (url.path().endsWith(QLatin1Char('/')))
        url.setPath(url.path().chopped(1));
    return url;
}

Values read()
{
    const QSettings settings(Paths::configFile(), QSettings::IniFormat);
    Values values;
    values.steamGridBaseUrl = readUrl(settings, QStringLiteral("steamGridBaseUrl"),
                                      QStringLiteral("https://www.steamgriddb.com/api/v2"), false);
    values.steamGridApiKey = settings.value(QStringLiteral("Quelo/steamGridApiKey")).toString().trimmed();
    values.placeholderBaseUrl = readUrl(settings, QStringLiteral("placeholderBaseUrl"),
                                        QStringLiteral("https://placehold.co"), false);
    values.webHomeUrl = readUrl(settings, QStringLiteral("webHomeUrl"),
                                QStringLiteral("https://duckduckgo.com"), false);
    return values;
}

Values &cached()
{
    static Values values = read();
    return values;
}

}

namespace Config {

QUrl steamGridBaseUrl() { return cached().steamGridBaseUrl; }
QString steamGridApiKey() { return cached().steamGridApiKey; }
QUrl placeholderBaseUrl() { return cached().placeholderBaseUrl; }
QUrl webHomeUrl() { return cached().webHomeUrl; }
void reload() { cached() = read(); }

}
