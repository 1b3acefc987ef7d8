#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class Game;

// The library's platforms ("All", "PC" and the catalogue's systems): which games belong to each,
// and how each is pictured. In QML: LibraryPlatforms.PictureKind.asset, ...
namespace LibraryPlatforms {
Q_NAMESPACE
QML_ELEMENT

// How a platform is pictured: "All" by the apps icon, a console by its picture among the assets,
// any other platform by its fallback letter on a square.
enum class PictureKind { appsIcon, asset, letter };
Q_ENUM_NS(PictureKind)

// "All" holds every game; any other name holds the games whose console is exactly that name.
bool belongsTo(const Game &game, const QString &platform);

// The console's picture among the program's assets ("assets/icons/<its system's icon>.png", or
// "<name>.png" for a name outside the catalogue such as "PC"), or an empty
// address when there is none. "All" never has one: it shows the apps icon.
QUrl iconSource(const QString &platform);
// What stands in for a missing picture: the name's first character, upper-cased.
QString fallbackLetter(const QString &platform);
PictureKind pictureKind(const QString &platform);
// The side of the picture on a carousel page: a console's own picture is drawn larger than the
// apps icon and the letter square.
qreal carouselPictureSide(PictureKind kind);

// "N Games", for every N ("1 Games" included), in the user's language.
QString countText(int count);
// The name a platform is shown by: "All" in the user's language, a console by its own name.
QString label(const QString &platform);

inline const QString allPlatforms = QStringLiteral("All");
}
