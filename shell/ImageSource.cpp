#include "ImageSource.h"

#include <QFileInfo>
#include <QVariantMap>

ImageSource::Resolved ImageSource::resolveSource(const QString &path, bool isCustom)
{
    if (isCustom) {
        const QUrl url = QFileInfo(path).isFile() ? QUrl::fromLocalFile(path) : QUrl();
        return {Kind::file, url, QStringLiteral("broken_image")};
    }
    const QString gameIcon = QStringLiteral("sports_esports");
    if (path.startsWith(QLatin1String("http")))
        return {Kind::web, QUrl(path), gameIcon};
    const QString resource = QStringLiteral(":/Quelo/") + path;
    const bool exists = !path.isEmpty() && QFileInfo(resource).isFile();
    // The check uses the form ":/Quelo/a.png", while a URL needs the scheme: "qrc:/Quelo/a.png".
    return {Kind::asset, exists ? QUrl(QStringLiteral("qrc") + resource) : QUrl(), gameIcon};
}

QVariantMap ImageSource::resolve(const QString &path, bool isCustom)
{
    const Resolved source = resolveSource(path, isCustom);
    return {{QStringLiteral("kind"), QVariant::fromValue(source.kind)},
            {QStringLiteral("url"), source.url},
            {QStringLiteral("fallbackIcon"), source.fallbackIcon}};
}
