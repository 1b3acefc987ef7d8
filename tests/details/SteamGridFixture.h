#pragma once

#include "LocalHttpServer.h"
#include "TestEnvironment.h"

#include <QMap>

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

    // A game found for the title, with grids at the given addresses.
    void serveGame(const QByteArray &encodedTitle, qint64 id, const QStringList &urls)
    {
        server.serveJson(searchTarget(encodedTitle), R"({"success":true,"data":[{"id":)" + QByteArray::number(id) + "}]}");
        server.serveJson(gridsTarget(id), gridsAnswer(urls));
    }
};
