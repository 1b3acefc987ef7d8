#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// The stored forms of play: the play time as shown ("12h 40m") and the moment a game was last
// played.
namespace PlayTime {

// The whole minutes of a play-time text "<hours>h <minutes>m"; nullopt for any other text.
std::optional<qint64> minutesOf(const QString &text);
// "<hours>h <minutes>m" for a number of whole minutes.
QString textOf(qint64 minutes);

// The stored text of a moment: UTC to the second, as in 2026-12-15T21:04:05Z.
QString momentText(const QDateTime &moment);
// A stored moment: an ISO-8601 date-time (with or without a zone; without one it is local time)
// whose year in UTC lies between 1 and 9999. nullopt for anything else.
std::optional<QDateTime> parseMoment(const QString &text);
}
