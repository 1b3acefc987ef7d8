/*
 * Supplies network managers that let local and embedded content through and swap every other
 * request for one that cannot succeed, so the requester still gets an ordinary failed reply.
 */
#include "platform/NoWebAccessFactory.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>

namespace {
class NoWebAccess : public QNetworkAccessManager
{
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply *createRequest(Operation operation, const QNetworkRequest &request, QIODevice *data) override
    {
        // QUrl keeps schemes in lower case, so "FILE:" matches too; a relative address has no
        // scheme and is refused.
        const QString scheme = request.url().scheme();
        if (scheme == QLatin1String("file") || scheme == QLatin1String("qrc") || scheme == QLatin1String("data"))
            return QNetworkAccessManager::createRequest(operation, request, data);
        // An address no protocol answers: the reply fails at once, with nothing sent.
        return QNetworkAccessManager::createRequest(operation, QNetworkRequest(QUrl(QStringLiteral("refused:web"))), data);
    }
};
}

QNetworkAccessManager *NoWebAccessFactory::create(QObject *parent)
{
    return new NoWebAccess(parent);
}
