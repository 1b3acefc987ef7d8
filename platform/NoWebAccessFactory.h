#pragma once

#include <QQmlNetworkAccessManagerFactory>

// The QML engine's own network access, which refuses the web: a picture from the web is loaded
// only through the program's capped loader (PictureLoader), never by an Image item by itself.
class NoWebAccessFactory : public QQmlNetworkAccessManagerFactory
{
public:
    QNetworkAccessManager *create(QObject *parent) override;
};
