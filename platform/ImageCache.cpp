#include "ImageCache.h"

#include "CachingNetworkFactory.h"
#include "Paths.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

namespace ImageCache {

void store(const QUrl &address, qint64 maxBytes, QObject *context, std::function<void(const HttpClient::Response &)> done)
{
    static QNetworkAccessManager *const manager = CachingNetworkFactory(Paths::imageCacheDir()).create(nullptr);
    QNetworkReply *reply = manager->get(QNetworkRequest(address));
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

}
