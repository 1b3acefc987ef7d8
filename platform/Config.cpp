#include "platform/Config.h"

#include "platform/DiagnosticLog.h"
#include "platform/Paths.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QSettings>

namespace {

struct Values {
    QUrl steamGridBaseUrl;
    QString steamGridApiKey;
    QUrl steamWebApiBaseUrl;
    QString steamWebApiKey;
    QString steamId;
    QUrl placeholderBaseUrl;
    QUrl webHomeUrl;
    qint64 pictureCacheBytes = 0;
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

// A text of the pattern, or empty (with a diagnostic line naming the key, never the value).
QString readToken(const QSettings &settings, const QString &key, const QRegularExpression &pattern)
{
    const QString settingsKey = QStringLiteral("Quelo/") + key;
    const QString text = settings.value(settingsKey).toString().trimmed();
    if (text.isEmpty() || pattern.match(text).hasMatch())
        return text;
    DiagnosticLog::write(QStringLiteral("Configuration value ignored: "), key);
    return {};
}

qint64 readMegabytes(const QSettings &settings, const QString &key, int fallback, int least, int most)
{
    const QString settingsKey = QStringLiteral("Quelo/") + key;
    bool usable = !settings.contains(settingsKey);
    int megabytes = fallback;
    if (!usable) {
        const int value = settings.value(settingsKey).toString().trimmed().toInt(&usable);
        usable = usable && value >= least && value <= most;
        if (usable)
            megabytes = value;
        else
            DiagnosticLog::write(QStringLiteral("Configuration value ignored: "), key);
    }
    return qint64(megabytes) * 1024 * 1024;
}

Values read()
{
    const QSettings settings(Paths::configFile(), QSettings::IniFormat);
    Values values;
    values.steamGridBaseUrl = readUrl(settings, QStringLiteral("steamGridBaseUrl"),
                                      QStringLiteral("https://www.steamgriddb.com/api/v2"), PlainHttp::loopbackOnly);
    values.steamGridApiKey = settings.value(QStringLiteral("Quelo/steamGridApiKey")).toString().trimmed();
    values.steamWebApiBaseUrl = readUrl(settings, QStringLiteral("steamWebApiBaseUrl"),
                                        QStringLiteral("https://api.steampowered.com"), PlainHttp::loopbackOnly);
    // Steam's keys are 32 hexadecimal digits; a SteamID64 is a number of 17 digits.
    static const QRegularExpression key(QStringLiteral("^[0-9A-Za-z]{16,64}$"));
    static const QRegularExpression id(QStringLiteral("^[0-9]{1,20}$"));
    values.steamWebApiKey = readToken(settings, QStringLiteral("steamWebApiKey"), key);
    values.steamId = readToken(settings, QStringLiteral("steamId"), id);
    values.placeholderBaseUrl = readUrl(settings, QStringLiteral("placeholderBaseUrl"),
                                        QStringLiteral("https://placehold.co"), PlainHttp::anywhere);
    values.webHomeUrl = readUrl(settings, QStringLiteral("webHomeUrl"),
                                QStringLiteral("https://duckduckgo.com"), PlainHttp::anywhere);
    values.pictureCacheBytes = readMegabytes(settings, QStringLiteral("pictureCacheMegabytes"), Config::defaultPictureCacheMegabytes,
                                             Config::leastPictureCacheMegabytes, Config::mostPictureCacheMegabytes);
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
QUrl steamWebApiBaseUrl() { return cached().steamWebApiBaseUrl; }
QString steamWebApiKey() { return cached().steamWebApiKey; }
QString steamId() { return cached().steamId; }
QUrl placeholderBaseUrl() { return cached().placeholderBaseUrl; }
QUrl webHomeUrl() { return cached().webHomeUrl; }
qint64 pictureCacheBytes() { return cached().pictureCacheBytes; }
void reload() { cached() = read(); }

}
