#pragma once

#include "model/StoredList.h"

class Game;

// Reads a stored library straight into games, without building a JSON value for each one: the
// same rules and error texts as Game::fromJson, with a fraction of the work, so a library of
// tens of thousands of games is read while the window loads.
StoredList<Game> readStoredGames(const QByteArray &utf8);
