#include "SteamGridService.h"

#include "Config.h"
#include "DiagnosticLog.h"
#include "SteamGridAnswer.h"
#include "UriComponent.h"

#include <QMetaObject>
#include <QRegularExpression>

namespace {

const QString searchFailed = QStringLiteral("SteamGridDB search failed: ");
const QString gridsFailed = QStringLiteral("SteamGridDB grids failed: ");

// The reading of a 200 answer. Other statuses give the empty result quietly; failures give it with
// one diagnostic line.
template <typename Value>
Value readAnswer(const HttpClient::Response &response, const QString &failurePrefix,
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
    const QUrl url = QUrl::fromEncoded(Config::steamGridBaseUrl().toEncoded() + "/search/autocomplete/"
                                       + encodeUriComponent(trimmed).toLatin1());
    HttpClient::get(url, headers(), maxAnswerBytes, context, [done = std::move(done)](const HttpClient::Response &response) {
        done(readAnswer(response, searchFailed, SteamGridAnswer::firstGameId));
    });
}

void SteamGridService::getCovers(qint64 gameId, QObject *context, Covers done)
{
    if (!hasApiKey())
        return answerLater(context, std::move(done), QStringList());
    const QUrl url = QUrl::fromEncoded(Config::steamGridBaseUrl().toEncoded() + "/grids/game/"
                                       + QByteArray::number(gameId) + "?types=static&nsfw=false");
    HttpClient::get(url, headers(), maxAnswerBytes, context, [done = std::move(done)](const HttpClient::Response &response) {
        done(readAnswer(response, gridsFailed, SteamGridAnswer::coverAddresses));
    });
}
