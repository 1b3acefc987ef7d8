#include "HttpClient.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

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
    const QUrl target = reply->url().resolved(reply->header(QNetworkRequest::LocationHeader).toUrl());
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
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, request = std::move(request)]() mutable {
        reply->deleteLater();
        if (!request.context)
            return;
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (!status.isValid())
            return finish(request, {0, {}, reply->errorString()});
        if (isRedirect(status.toInt()) && reply->hasRawHeader("Location"))
            return follow(reply, std::move(request));
        finish(request, {status.toInt(), reply->readAll(), {}});
    });
}

}

void get(const QUrl &url, const Headers &headers, QObject *context, std::function<void(const Response &)> done)
{
    send(url, Request{url, headers, context, std::move(done)});
}

}
