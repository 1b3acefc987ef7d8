#pragma once

#include "platform/DiagnosticLog.h"
#include "platform/HttpClient.h"
#include "details/SteamGridAnswer.h"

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

    // The prefixes of the diagnostic lines of failed requests.
    static inline const QString searchFailed = QStringLiteral("SteamGridDB search failed: ");
    static inline const QString steamGameFailed = QStringLiteral("SteamGridDB Steam game failed: ");
    static inline const QString gridsFailed = QStringLiteral("SteamGridDB grids failed: ");

    static void findCovers(const QString &title, QObject *context, Covers done);
    static void searchGameId(const QString &title, QObject *context, GameId done);
    static void getCovers(qint64 gameId, QObject *context, Covers done);

    // The service's addresses: an autocomplete search for a title, the game of a Steam app id,
    // and a game's static grids.
    static QUrl searchUrl(const QString &title);
    static QUrl steamGameUrl(qint64 steamAppId);
    static QUrl gridsUrl(qint64 gameId);

    // The one header of every request: "Authorization: Bearer <key>".
    static HttpClient::Headers headers();
    // False when the configuration holds no key, or one that cannot go into a header.
    static bool hasApiKey();

    // The reading of a finished request: a 200 answer read by `read`; another status gives the
    // empty value quietly, a failure (no answer, or a body of an unexpected form) gives it with one
    // diagnostic line.
    template <typename Value>
    static Value readAnswer(const HttpClient::Response &response, const QString &failurePrefix,
                            SteamGridAnswer::Reading<Value> (*read)(const QByteArray &body))
    {
        if (!response.error.isEmpty()) {
            DiagnosticLog::write(failurePrefix, response.error);
            return {};
        }
        if (response.status != 200)
            return {};
        const SteamGridAnswer::Reading<Value> reading = read(response.body);
        if (!reading.failure.isEmpty())
            DiagnosticLog::write(failurePrefix, reading.failure);
        return reading.value;
    }
};
