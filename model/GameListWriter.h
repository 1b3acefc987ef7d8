#pragma once

#include "model/Game.h"

#include <QByteArray>
#include <QList>

// The stored text of a library, written straight from the games' fields: the same bytes as the
// games' JSON forms printed compactly, without building a JSON value per game first.
QByteArray writeStoredGames(const QList<Game::Fields> &games);
// The same from the games' shared fields, as a save takes them.
QByteArray writeStoredGames(const QList<Game::SharedFields> &games);
