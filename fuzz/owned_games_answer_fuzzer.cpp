// Feeds arbitrary bytes to the reader of the Steam Web API's owned-games answer. Beyond not
// crashing:
//  - a failure gives no games;
//  - every game has an app id and a name within the bounds, play time within its bound, a last
//    play in UTC;
//  - what was read, written again as such an answer, reads back to the same games.

#include "import/SteamOwnedAnswer.h"

#include <QByteArray>
#include <cstdint>
#include <nlohmann/json.hpp>

namespace {

[[noreturn]] void fail() { __builtin_trap(); }

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray body(reinterpret_cast<const char *>(data), qsizetype(size));
    const SteamOwnedGames::Reading reading = SteamOwnedGames::read(body);
    if (!reading.failure.isEmpty() && !reading.games.isEmpty())
        fail();
    if (reading.games.size() > SteamOwnedGames::maxGames)
        fail();
    nlohmann::json games = nlohmann::json::array();
    for (const SteamOwnedGames::OwnedGame &game : reading.games) {
        if (game.appId == 0 || game.name.trimmed().isEmpty() || game.name != game.name.trimmed()
            || game.name.size() > SteamOwnedGames::maxTextLength)
            fail();
        if (game.playMinutes < 0 || game.playMinutes > SteamOwnedGames::maxPlayMinutes)
            fail();
        if (game.lastPlayed.isValid() && game.lastPlayed.timeSpec() != Qt::UTC)
            fail();
        nlohmann::json entry = {{"appid", game.appId}, {"name", game.name.toStdString()}, {"playtime_forever", game.playMinutes}};
        if (game.lastPlayed.isValid())
            entry["rtime_last_played"] = game.lastPlayed.toSecsSinceEpoch();
        games.push_back(entry);
    }
    const nlohmann::json answer = {{"response", {{"game_count", games.size()}, {"games", games}}}};
    const SteamOwnedGames::Reading again = SteamOwnedGames::read(QByteArray::fromStdString(answer.dump()));
    if (!again.failure.isEmpty() || again.games != reading.games)
        fail();
    return 0;
}
