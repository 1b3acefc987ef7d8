#include "platform/ImageCache.h"

#include "platform/CachingNetworkFactory.h"
#include "platform/Paths.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

namespace ImageCache {

namespace {
QNetworkAccessManager *manager()
{
    static QNetworkAccessManager *const made = CachingNetworkFactory(Paths::imageCacheDir()).create(nullptr);
    return made;
}
}

void store(const QUrl &address, qint64 maxBytes, QObject *context, std::function<void(const HttpClient::Response &)> done)
{
    QNetworkReply *reply = manager()->get(QNetworkRequest(address));
    // The picture goes to the cache as it arrives; what arrives here is only counted.
    auto received = std::make_shared<qint64>(0);
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, received, maxBytes] {
        *received += reply->readAll().size();
        if (*received > maxBytes)
            reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, received, maxBytes, guard = QPointer<QObject>(context),
                                                             done = std::move(done)] {
        reply->deleteLater();
        if (!guard)
            return;
        if (*received > maxBytes)
            return done({0, {}, QStringLiteral("picture larger than %1 bytes").arg(maxBytes), {}});
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (!status.isValid())
            return done({0, {}, reply->errorString(), {}});
        done({status.toInt(), {}, {}, reply->rawHeader("Retry-After")});
    });
}

void fetch(const QUrl &address, qint64 maxBytes, QObject *context, std::function<void(const QByteArray &, const QString &)> done)
{
    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
    QNetworkReply *reply = manager()->get(request);
    auto body = std::make_shared<QByteArray>();
    auto tooLong = std::make_shared<bool>(false);
    const auto breakOffPast = [reply, tooLong, maxBytes](qint64 length) {
        if (length > maxBytes && !*tooLong) {
            *tooLong = true;
            reply->abort();
        }
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, breakOffPast] {
        breakOffPast(reply->header(QNetworkRequest::ContentLengthHeader).toLongLong());
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, body, breakOffPast] {
        const QByteArray arrived = reply->readAll();
        breakOffPast(body->size() + arrived.size());
        if (!reply->isFinished())
            body->append(arrived);
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, body, tooLong, maxBytes, guard = QPointer<QObject>(context),
                                                             done = std::move(done)] {
        reply->deleteLater();
        if (!guard)
            return;
        if (*tooLong)
            return done({}, QStringLiteral("picture larger than %1 bytes").arg(maxBytes));
        if (reply->error() != QNetworkReply::NoError)
            return done({}, reply->errorString());
        body->append(reply->readAll());
        done(*body, {});
    });
}

}
