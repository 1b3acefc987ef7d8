#include "kit/ImageSource.h"

#include "kit/PictureFile.h"

#include <QFileInfo>
#include <QVariantMap>
#include <algorithm>
#include <cmath>

ImageSource::Resolved ImageSource::resolveSource(const QString &path, bool isCustom)
{
    // A picture file is not looked at here, on the GUI thread: whether it can be shown is found
    // out as it is decoded, on a worker (a slow disk never holds up a grid of covers).
    if (isCustom)
        return {Kind::file, path.isEmpty() ? QUrl() : PictureFile::address(path), QStringLiteral("broken_image")};
    const QString gameIcon = QStringLiteral("sports_esports");
    if (path.startsWith(QLatin1String("http")))
        return {Kind::web, PictureFile::webAddress(QUrl(path)), gameIcon};
    const QString resource = QStringLiteral(":/Quelo/") + path;
    const bool exists = !path.isEmpty() && QFileInfo(resource).isFile();
    return {Kind::asset, exists ? QUrl(QStringLiteral("qrc") + resource) : QUrl(), gameIcon};
}

QVariantMap ImageSource::resolve(const QString &path, bool isCustom)
{
    const Resolved source = resolveSource(path, isCustom);
    return {{QStringLiteral("kind"), QVariant::fromValue(source.kind)},
            {QStringLiteral("url"), source.url},
            {QStringLiteral("fallbackIcon"), source.fallbackIcon}};
}

QSize ImageSource::decodeSize(qreal width, qreal height)
{
    const qreal longSide = std::max(width, height);
    if (width <= 0 || height <= 0)
        return {};
    const qreal step = std::pow(2.0, std::ceil(std::log2(longSide / smallestDecodeSide) * decodeStepsPerDoubling) / decodeStepsPerDoubling);
    const qreal scale = std::max<qreal>(smallestDecodeSide, smallestDecodeSide * step) / longSide;
    return QSize(int(std::ceil(width * scale - 1e-6)), int(std::ceil(height * scale - 1e-6)));
}
