#include "library/LibraryPlatforms.h"

#include "model/Game.h"
#include "model/SystemCatalogue.h"

#include <QCoreApplication>
#include <QFile>

namespace LibraryPlatforms {

bool belongsTo(const Game &game, const QString &platform)
{
    return platform == allPlatforms || game.fields().console == platform;
}

QUrl iconSource(const QString &platform)
{
    if (platform == allPlatforms)
        return {};
    const SystemCatalogue::System *system = SystemCatalogue::byDisplayName(platform);
    const QString path = QStringLiteral("/Quelo/assets/icons/") + (system ? system->icon : platform) + QStringLiteral(".png");
    if (!QFile::exists(QLatin1Char(':') + path))
        return {};
    QUrl url;
    url.setScheme(QStringLiteral("qrc"));
    url.setPath(path);
    return url;
}

QString fallbackLetter(const QString &platform)
{
    return platform.left(1).toUpper();
}

PictureKind pictureKind(const QString &platform)
{
    if (platform == allPlatforms)
        return PictureKind::appsIcon;
    return iconSource(platform).isEmpty() ? PictureKind::letter : PictureKind::asset;
}

qreal carouselPictureSide(PictureKind kind)
{
    return kind == PictureKind::asset ? 100 : 80;
}

QString countText(int count)
{
    return QCoreApplication::translate("LibraryPlatforms", "%n Games", nullptr, count);
}

QString label(const QString &platform)
{
    return platform == allPlatforms ? QCoreApplication::translate("LibraryPlatforms", "All") : platform;
}

}
