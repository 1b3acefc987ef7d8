#include "platform/HttpClient.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <memory>

namespace HttpClient {

namespace {

QNetworkAccessManager &manager()
{
    static QNetworkAccessManager *instance = [] {
        auto *created = new QNetworkAccessManager;
        created->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
        return created;
    }();
    return *instance;
}

bool sameOrigin(const QUrl &a, const QUrl &b)
{
    return a.scheme() == b.scheme() && a.host() == b.host() && a.port() == b.port();
}

bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

struct Request {
    QUrl origin;  // where the first request went
    Headers headers;
    qint64 maxBodyBytes;
    QPointer<QObject> context;
    std::function<void(const Response &)> done;
    int redirects = 0;
};

void send(const QUrl &url, Request request);

void finish(const Request &request, const Response &response)
{
    if (request.context)
        request.done(response);
}

void follow(QNetworkReply *reply, Request request)
{
    // Read from the header's own text: Qt's parsed form of "//host/path" is a path, which would
    // resolve to the address just asked.
    const QUrl location = QUrl::fromEncoded(reply->rawHeader("Location").trimmed(), QUrl::StrictMode);
    const QUrl target = location.isValid() ? reply->url().resolved(location) : QUrl();
    const bool downgrade = reply->url().scheme() == QLatin1String("https") && target.scheme() != QLatin1String("https");
    if (++request.redirects > maxRedirects)
        return finish(request, {0, {}, QStringLiteral("too many redirects")});
    if (!target.isValid() || downgrade || (target.scheme() != QLatin1String("http") && target.scheme() != QLatin1String("https")))
        return finish(request, {0, {}, QStringLiteral("refused redirect to an unsafe address")});
    send(target, std::move(request));
}

void send(const QUrl &url, Request request)
{
    QNetworkRequest networkRequest(url);
    if (sameOrigin(url, request.origin)) {
        for (const auto &[name, value] : request.headers)
            networkRequest.setRawHeader(name, value);
    }
    QNetworkReply *reply = manager().get(networkRequest);
    // The body is taken in as it arrives, so the reply never buffers more than one piece of it.
    auto body = std::make_shared<QByteArray>();
    auto tooLarge = std::make_shared<bool>(false);
    const qint64 limit = request.maxBodyBytes;
    const auto refuse = [reply, tooLarge] {
        *tooLarge = true;
        reply->abort();
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, limit, refuse] {
        const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
        if (announced.isValid() && announced.toLongLong() > limit)
            refuse();
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, body, limit, refuse] {
        if (body->size() + reply->bytesAvailable() > limit)
            return refuse();
        body->append(reply->readAll());
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, body, tooLarge, request = std::move(request)]() mutable {
        reply->deleteLater();
        if (!request.context)
            return;
        const Response refused{0, {}, QStringLiteral("answer larger than %1 bytes").arg(request.maxBodyBytes)};
        if (*tooLarge)
            return finish(request, refused);
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (!status.isValid())
            return finish(request, {0, {}, reply->errorString()});
        if (isRedirect(status.toInt()) && reply->hasRawHeader("Location"))
            return follow(reply, std::move(request));
        body->append(reply->readAll());
        if (body->size() > request.maxBodyBytes)
            return finish(request, refused);
        finish(request, {status.toInt(), *body, {}, reply->rawHeader("Retry-After")});
    });
}

}

void get(const QUrl &url, const Headers &headers, qint64 maxBodyBytes, QObject *context,
         std::function<void(const Response &)> done)
{
    send(url, Request{url, headers, maxBodyBytes, context, std::move(done)});
}

}
