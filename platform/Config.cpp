#include "Config.h"

#include "DiagnosticLog.h"
#include "Paths.h"

#include <QHostAddress>
#include <QSettings>

namespace {

struct Values {
    QUrl steamGridBaseUrl;
    QString steamGridApiKey;
    QUrl placeholderBaseUrl;
    QUrl webHomeUrl;
};

// Which plain-http addresses a setting accepts besides https ones.
enum class PlainHttp { anywhere, loopbackOnly };

bool isLoopback(const QUrl &url)
{
    const QString host = url.host();
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

QUrl readUrl(const QSettings &settings, const QString &key, const QString &fallback, PlainHttp plainHttp)
{
    const QUrl defaultUrl(fallback);
    const QString settingsKey = QStringLiteral("Quelo/") + key;
    if (!settings.contains(settingsKey))
        return defaultUrl;
    const QString text = settings.value(settingsKey).toString().trimmed();
    QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme();
    const bool usable = url.isValid() && !url.host().isEmpty()
        && (scheme == QLatin1String("https")
            || (scheme == QLatin1String("http") && (plainHttp == PlainHttp::anywhere || isLoopback(url))));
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
                                      QStringLiteral("https://www.steamgriddb.com/api/v2"), PlainHttp::loopbackOnly);
    values.steamGridApiKey = settings.value(QStringLiteral("Quelo/steamGridApiKey")).toString().trimmed();
    values.placeholderBaseUrl = readUrl(settings, QStringLiteral("placeholderBaseUrl"),
                                        QStringLiteral("https://placehold.co"), PlainHttp::anywhere);
    values.webHomeUrl = readUrl(settings, QStringLiteral("webHomeUrl"),
                                QStringLiteral("https://duckduckgo.com"), PlainHttp::anywhere);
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
