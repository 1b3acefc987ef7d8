/*
 * Asks the Steam Web API which games the configured account owns and turns them into FoundGame
 * records. fetch builds the address with requestUrl, gets it through HttpClient, and passes the
 * body to read and the result to foundGames. Each path through its response handler calls done
 * once, with games and an empty error or with no games and a message.
 */
#include "import/SteamOwnedGames.h"

#include "platform/Config.h"
#include "platform/DiagnosticLog.h"
#include "platform/HttpClient.h"

#include <QCoreApplication>
#include <QUrlQuery>

namespace SteamOwnedGames {

QUrl requestUrl(const QUrl &base, const QString &key, const QString &steamId)
{
    QUrl url = base;
    // Appended to the base's own path, so a base address with a path prefix keeps it.
    url.setPath(base.path() + QStringLiteral("/IPlayerService/GetOwnedGames/v1/"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("key"), key);
    query.addQueryItem(QStringLiteral("steamid"), steamId);
    query.addQueryItem(QStringLiteral("include_appinfo"), QStringLiteral("1"));
    query.addQueryItem(QStringLiteral("include_played_free_games"), QStringLiteral("1"));
    query.addQueryItem(QStringLiteral("format"), QStringLiteral("json"));
    url.setQuery(query);
    return url;
}

// fetch does not test this itself; without both values it would send a request with an empty key
// or account id.
bool configured()
{
    return !Config::steamWebApiKey().isEmpty() && !Config::steamId().isEmpty();
}

QList<FoundGame> foundGames(const QList<OwnedGame> &owned)
{
    QList<FoundGame> games;
    games.reserve(owned.size());
    for (const OwnedGame &entry : owned) {
        FoundGame game;
        game.title = entry.name;
        game.console = QStringLiteral("PC");
        game.location = QStringLiteral("Steam Web API");
        game.type = GameType::pc;
        // Opens the Steam client's install step rather than the game, in keeping with notInstalled
        // below.
        game.launchUrl = QStringLiteral("steam://install/") + QString::number(entry.appId);
        game.source = QStringLiteral("steam");
        game.sourceId = QString::number(entry.appId);
        game.notInstalled = true;
        game.playMinutes = entry.playMinutes;
        game.lastPlayed = entry.lastPlayed;
        games.append(std::move(game));
    }
    return games;
}

void fetch(QObject *context, std::function<void(QList<FoundGame>, QString)> done)
{
    const QUrl url = requestUrl(Config::steamWebApiBaseUrl(), Config::steamWebApiKey(), Config::steamId());
    // maxBytes is also the limit that read sets for the body.
    HttpClient::get(url, {}, maxBytes, context, [done = std::move(done)](const HttpClient::Response &response) {
        const auto failed = [&done](const QString &why) {
            // The network's own error text may hold the address, and so the key: neither is told.
            DiagnosticLog::write(QStringLiteral("Steam Web API: "), why);
            done({}, QCoreApplication::translate("SteamOwnedGames", "Steam's list of owned games could not be fetched."));
        };
        // Tested before the general status check so that the log says "no answer" and not "status
        // 0". The caller gets the same message for every failure.
        if (response.status == 0)
            return failed(QStringLiteral("no answer"));
        if (response.status != 200)
            return failed(QStringLiteral("status %1").arg(response.status));
        const Reading reading = read(response.body);
        if (!reading.failure.isEmpty())
            return failed(reading.failure);
        done(foundGames(reading.games), {});
    });
}

}
