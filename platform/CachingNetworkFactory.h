#pragma once

#include <QQmlNetworkAccessManagerFactory>
#include <QString>

// Web pictures (covers, placeholders) load through a disk cache, so they show offline and at once
// on the next start.
class CachingNetworkFactory : public QQmlNetworkAccessManagerFactory
{
public:
    explicit CachingNetworkFactory(QString cacheFolder) : m_cacheFolder(std::move(cacheFolder)) {}
    QNetworkAccessManager *create(QObject *parent) override;

private:
    QString m_cacheFolder;
};
