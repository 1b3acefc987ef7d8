#include "SteamGridService.h"

#include "Config.h"
#include "DiagnosticLog.h"
#include "JsonRead.h"
#include "UriComponent.h"

#include <QMetaObject>
#include <QRegularExpression>

namespace {

const QString searchFailed = QStringLiteral("SteamGridDB search failed: ");
const QString gridsFailed = QStringLiteral("SteamGridDB grids failed: ");

struct ShapeError {
    QString text;
};

// The body as JSON when the service said "success": true; nullopt (and nothing logged) otherwise.
// Throws ShapeError or a parse error for a body of another form.
std::optional<ordered_json> successfulAnswer(const QByteArray &body)
{
    ordered_json answer = ordered_json::parse(body.constData(), body.constData() + body.size());
    if (!answer.is_object())
        throw ShapeError{QStringLiteral("the answer is not an object")};
    const auto success = answer.find("success");
    if (success == answer.end() || *success != true)
        return std::nullopt;
    const auto data = answer.find("data");
    if (data == answer.end() || !data->is_array())
        throw ShapeError{QStringLiteral("\"data\" is not a list")};
    return answer;
}

qint64 firstId(const ordered_json &data)
{
    const ordered_json &first = data.front();
    if (!first.is_object())
        throw ShapeError{QStringLiteral("a match is not an object")};
    const auto id = first.find("id");
    if (id == first.end() || !id->is_number_integer())
        throw ShapeError{QStringLiteral("\"id\" is not an integer")};
    return id->get<qint64>();
}

QStringList coverUrls(const ordered_json &data)
{
    QStringList urls;
    for (const ordered_json &grid : data) {
        if (!grid.is_object())
            throw ShapeError{QStringLiteral("a grid is not an object")};
        const auto url = grid.find("url");
        if (url == grid.end() || url->is_null())
            continue;
        if (!url->is_string())
            throw ShapeError{QStringLiteral("\"url\" is not text")};
        if (!url->get_ref<const std::string &>().empty())
            urls << QString::fromStdString(url->get<std::string>());
    }
    return urls;
}

// Runs read on a 200 answer with "success": true. Other statuses and answers give the empty
// result quietly; failures give it with one diagnostic line.
template <typename Result>
Result readAnswer(const HttpClient::Response &response, const QString &failurePrefix,
                  const std::function<Result(const ordered_json &data)> &read)
{
    if (!response.error.isEmpty()) {
        DiagnosticLog::write(failurePrefix, response.error);
        return {};
    }
    if (response.status != 200)
        return {};
    try {
        const std::optional<ordered_json> answer = successfulAnswer(response.body);
        return answer ? read(answer->at("data")) : Result{};
    } catch (const ShapeError &error) {
        DiagnosticLog::write(failurePrefix, error.text);
    } catch (const ordered_json::exception &error) {
        DiagnosticLog::write(failurePrefix, QString::fromUtf8(error.what()));
    }
    return {};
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
    HttpClient::get(url, headers(), context, [done = std::move(done)](const HttpClient::Response &response) {
        done(readAnswer<std::optional<qint64>>(response, searchFailed, [](const ordered_json &data) {
            return data.empty() ? std::optional<qint64>() : std::optional<qint64>(firstId(data));
        }));
    });
}

void SteamGridService::getCovers(qint64 gameId, QObject *context, Covers done)
{
    if (!hasApiKey())
        return answerLater(context, std::move(done), QStringList());
    const QUrl url = QUrl::fromEncoded(Config::steamGridBaseUrl().toEncoded() + "/grids/game/"
                                       + QByteArray::number(gameId) + "?types=static&nsfw=false");
    HttpClient::get(url, headers(), context, [done = std::move(done)](const HttpClient::Response &response) {
        done(readAnswer<QStringList>(response, gridsFailed, coverUrls));
    });
}
