#pragma once

#include "LocalHttpServer.h"
#include "TestEnvironment.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QMap>
#include <QPainter>

// A local stand-in for the SteamGridDB API and the configuration pointing at it.
struct SteamGridFixture {
    static constexpr const char *apiKey = "0123456789abcdef0123456789abcdef";

    LocalHttpServer server;

    SteamGridFixture()
    {
        TestEnvironment::writeConfig({{QStringLiteral("steamGridBaseUrl"), server.url(QStringLiteral("/api/v2")).toString()},
                                      {QStringLiteral("steamGridApiKey"), QString::fromLatin1(apiKey)}});
    }

    static QByteArray searchTarget(const QByteArray &encodedTitle) { return "/api/v2/search/autocomplete/" + encodedTitle; }
    static QByteArray gridsTarget(qint64 id)
    {
        return "/api/v2/grids/game/" + QByteArray::number(id) + "?types=static&nsfw=false";
    }

    // A grids answer listing the addresses. (Addresses stay out of raw string literals in test
    // classes: moc takes their "//" for a comment and silently drops the class.)
    static QByteArray gridsAnswer(const QStringList &urls)
    {
        QByteArray grids;
        for (const QString &url : urls)
            grids += (grids.isEmpty() ? "" : ",") + ("{\"url\":\"" + url.toUtf8() + "\"}");
        return "{\"success\":true,\"data\":[" + grids + "]}";
    }

    // A portrait cover picture (PNG) in two colours with a word on it.
    static QByteArray coverPng(const QString &word, QColor top, QColor bottom)
    {
        QImage image(300, 450, QImage::Format_ARGB32);
        QPainter painter(&image);
        QLinearGradient gradient(0, 0, 0, image.height());
        gradient.setColorAt(0, top);
        gradient.setColorAt(1, bottom);
        painter.fillRect(image.rect(), gradient);
        painter.setPen(Qt::white);
        painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 36, QFont::Bold));
        painter.drawText(image.rect(), Qt::AlignCenter | Qt::TextWordWrap, word);
        painter.end();
        QBuffer png;
        png.open(QIODevice::WriteOnly);
        image.save(&png, "PNG");
        return png.data();
    }

    // Serves the picture at the path and gives its address.
    QString servePicture(const QByteArray &path, const QByteArray &png)
    {
        LocalHttpServer::Reply reply;
        reply.body = png;
        reply.contentType = "image/png";
        server.serve(path, reply);
        return server.url(QString::fromLatin1(path)).toString();
    }

    // A game found for the title, with grids at the given addresses.
    void serveGame(const QByteArray &encodedTitle, qint64 id, const QStringList &urls)
    {
        server.serveJson(searchTarget(encodedTitle), R"({"success":true,"data":[{"id":)" + QByteArray::number(id) + "}]}");
        server.serveJson(gridsTarget(id), gridsAnswer(urls));
    }
};
