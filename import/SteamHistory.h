#pragma once

#include "import/VdfReader.h"

#include <QDateTime>
#include <QHash>

// The player's history that the Steam client keeps per user in userdata/<account>/config/
// localconfig.vdf: per app its play time in minutes and its last play in seconds since 1970.
namespace SteamHistory {

constexpr qint64 maxMinutes = qint64(100) * 365 * 24 * 60;  // a hundred years
constexpr qint64 maxUnixSeconds = 253402300799;             // 9999-12-31T23:59:59Z

struct Entry {
    qint64 minutes = 0;     // 0 when none is kept
    QDateTime lastPlayed;   // UTC; invalid when none is kept

    bool operator==(const Entry &other) const = default;
};

// What one user's localconfig.vdf says, by app id. A value that is no number, is negative or lies
// beyond the bounds is no history.
QHash<unsigned, Entry> of(const VdfNode &localConfig);
// Adds what one user's file says to what others said: the most of each counts.
void merge(QHash<unsigned, Entry> &into, const QHash<unsigned, Entry> &more);

}
