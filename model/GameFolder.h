#pragma once

#include <QDir>
#include <QString>

// Whether a folder can stand for one game: its processes, and only its, are the running game.
// Another launcher's file may name the root, a home folder, a system folder or a launcher's own
// library folder (which holds every game it installed); none of those is one game's folder.
namespace GameFolder {

bool isOneGamesFolder(const QString &path, const QString &home = QDir::homePath());

}
