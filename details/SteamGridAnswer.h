#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// What the body of a SteamGridDB answer with status 200 says. Pure work, no network: a body of
// an unexpected form gives the empty value and a failure text for the diagnostic line; an answer
// whose "success" is not true gives the empty value quietly.
namespace SteamGridAnswer {

template <typename Value>
struct Reading {
    Value value{};
    QString failure;  // empty unless the body had an unexpected form
};

// The service's id of the first match of an autocomplete search; no id when nothing matched.
Reading<std::optional<qint64>> firstGameId(const QByteArray &body);
// The service's id of the game a Steam app id names (its "games/steam/<app id>" answer).
Reading<std::optional<qint64>> steamGameId(const QByteArray &body);
// The non-empty cover addresses of a grids answer, in the service's order.
Reading<QStringList> coverAddresses(const QByteArray &body);

}
