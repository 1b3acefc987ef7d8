#pragma once

#include "HttpClient.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// Cover art from the SteamGridDB web API: an autocomplete search turns a title into the service's
// game id, then the game's static grids give the cover addresses. Every operation answers later
// on the GUI thread and never fails towards its caller: a failure is no id or an empty list, and
// unexpected ones also leave one diagnostic line. An answer is dropped when its context goes.
//
// Without a usable API key in the configuration no request is made at all.
class SteamGridService
{
public:
    using Covers = std::function<void(const QStringList &addresses)>;
    using GameId = std::function<void(std::optional<qint64> id)>;

    // The longest answer read: real ones are a few kilobytes.
    static constexpr qint64 maxAnswerBytes = 4 * 1024 * 1024;

    static void findCovers(const QString &title, QObject *context, Covers done);
    static void searchGameId(const QString &title, QObject *context, GameId done);
    static void getCovers(qint64 gameId, QObject *context, Covers done);

    // The one header of every request: "Authorization: Bearer <key>".
    static HttpClient::Headers headers();
    // False when the configuration holds no key, or one that cannot go into a header.
    static bool hasApiKey();
};
