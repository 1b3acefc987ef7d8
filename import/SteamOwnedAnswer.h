#pragma once

#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QString>

// What the Steam Web API answers for the games an account owns (IPlayerService/GetOwnedGames).
// Pure work, no network.
namespace SteamOwnedGames {

constexpr qsizetype maxBytes = 32 * 1024 * 1024;
constexpr int maxDepth = 64;
constexpr qsizetype maxTextLength = 4096;
constexpr qsizetype maxGames = 100000;
constexpr qint64 maxPlayMinutes = qint64(100) * 365 * 24 * 60;

struct OwnedGame {
    quint32 appId = 0;
    QString name;
    qint64 playMinutes = 0;  // "playtime_forever"
    QDateTime lastPlayed;    // "rtime_last_played", UTC; invalid for never

    bool operator==(const OwnedGame &other) const = default;
};

struct Reading {
    QList<OwnedGame> games;
    QString failure;  // empty unless the body was not such an answer
};

// {"response": {"game_count": N, "games": [{"appid", "name", "playtime_forever",
// "rtime_last_played", ...}, ...]}}. A response without games (a private profile) is an empty
// list. Bounded like the other readers: a body over maxBytes, nested deeper than maxDepth or of
// another shape gives no games and a failure; an entry of another shape, without a name or an
// app id in 1..2^32-1, is left out.
Reading read(QByteArrayView body);

}
