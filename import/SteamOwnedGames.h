#pragma once

#include "import/GameSource.h"
#include "import/SteamOwnedAnswer.h"

#include <QObject>
#include <QUrl>
#include <functional>

// The games a Steam account owns, as the Steam Web API tells them, with the key and SteamID of
// the configuration file. The key goes only into the request's address: it is never logged,
// shown or kept anywhere else.
namespace SteamOwnedGames {

// The request for the account's games with their names and free games played; the key and id
// are in the address.
QUrl requestUrl(const QUrl &base, const QString &key, const QString &steamId);

// Whether the configuration file has a key and a SteamID.
bool configured();

// The owned games as found games that are not installed: Steam installs one by steam://install/<id>.
QList<FoundGame> foundGames(const QList<OwnedGame> &owned);

// Asks the Web API on the calling (GUI) thread. done gets the games, or no games and one line
// for the user saying why (never with the key or the address in it); not at all when context is
// gone first.
void fetch(QObject *context, std::function<void(QList<FoundGame> games, QString failure)> done);

}
