#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

class Game;

// The library's platforms: "All", "PC" and the 22 console display names, which games belong to
// each, and how each is pictured.
namespace LibraryPlatforms {

const QStringList &all();

// "All" holds every game; any other name holds the games whose console is exactly that name.
bool belongsTo(const Game &game, const QString &platform);

// The console's picture among the program's assets ("assets/icons/<name>.png"), or an empty
// address when there is none. "All" never has one: it shows the apps icon.
QUrl iconSource(const QString &platform);
// What stands in for a missing picture: the name's first character, upper-cased.
QString fallbackLetter(const QString &platform);

// "N Games", for every N ("1 Games" included).
QString countText(int count);

inline const QString allPlatforms = QStringLiteral("All");
}
