#include "details/SteamGridService.h"

#include "platform/Config.h"
#include "platform/DiagnosticLog.h"
#include "platform/UriComponent.h"

#include <QMetaObject>
#include <QRegularExpression>

namespace {

// Answers on the next turn of the event loop, like a request would.
template <typename Callback, typename Value>
void answerLater(QObject *context, Callback done, Value value)
{
    QMetaObject::invokeMethod(context, [done = std::move(done), value] { done(value); }, Qt::QueuedConnection);
}

}

bool SteamGridService::hasApiKey()
{
    static const QRegularExpression token(QStringLiteral("^[A-Za-z0-9\\-._~+/]+=*$"));
    return token.match(Config::steamGridApiKey()).hasMatch();
}

HttpClient::Headers SteamGridService::headers()
{
    return {{QByteArrayLiteral("Authorization"), "Bearer " + Config::steamGridApiKey().toLatin1()}};
}

QUrl SteamGridService::searchUrl(const QString &title)
{
    return QUrl::fromEncoded(Config::steamGridBaseUrl().toEncoded() + "/search/autocomplete/" + encodeUriComponent(title).toLatin1());
}

QUrl SteamGridService::steamGameUrl(qint64 steamAppId)
{
    return QUrl::fromEncoded(Config::steamGridBaseUrl().toEncoded() + "/games/steam/" + QByteArray::number(steamAppId));
}

QUrl SteamGridService::gridsUrl(qint64 gameId)
{
    return QUrl::fromEncoded(Config::steamGridBaseUrl().toEncoded() + "/grids/game/" + QByteArray::number(gameId)
                             + "?types=static&nsfw=false");
}

void SteamGridService::findCovers(const QString &title, QObject *context, Covers done)
{
    searchGameId(title, context, [context, done = std::move(done)](std::optional<qint64> id) {
        if (!id)
            return done({});
        getCovers(*id, context, done);
    });
}

void SteamGridService::searchGameId(const QString &title, QObject *context, GameId done)
{
    const QString trimmed = title.trimmed();
    if (trimmed.isEmpty() || !hasApiKey())
        return answerLater(context, std::move(done), std::optional<qint64>());
    HttpClient::get(searchUrl(trimmed), headers(), maxAnswerBytes, context, [done = std::move(done)](const HttpClient::Response &response) {
        done(readAnswer(response, searchFailed, SteamGridAnswer::firstGameId));
    });
}

void SteamGridService::getCovers(qint64 gameId, QObject *context, Covers done)
{
    if (!hasApiKey())
        return answerLater(context, std::move(done), QStringList());
    HttpClient::get(gridsUrl(gameId), headers(), maxAnswerBytes, context, [done = std::move(done)](const HttpClient::Response &response) {
        done(readAnswer(response, gridsFailed, SteamGridAnswer::coverAddresses));
    });
}
