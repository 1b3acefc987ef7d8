#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QTcpServer>
#include <QUrl>

// A tiny HTTP/1.1 server on 127.0.0.1 for tests: canned answers per request target (path and
// query exactly as sent), 404 for anything else, redirects, optional delays; it records every
// request with its headers. One request per connection (it answers with "Connection: close").
class LocalHttpServer : public QObject
{
    Q_OBJECT

public:
    struct Reply {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/json";
        QList<QPair<QByteArray, QByteArray>> headers;
        int delayMs = 0;
        bool announceLength = true;  // false: no Content-Length, the body ends when the connection closes
        // Instead of `body`, a body of that many bytes sent piece by piece as the client takes
        // them, so a huge answer is never held in memory.
        qint64 streamedBytes = 0;
    };
    struct Request {
        QByteArray method;
        QByteArray target;                   // e.g. "/api/v2/grids/game/7?types=static"
        QHash<QByteArray, QByteArray> headers;  // names in lower case
        qint64 receivedMs = 0;  // when it was read, on QElapsedTimer's clock (msecsSinceReference())
        QByteArray header(const QByteArray &name) const { return headers.value(name.toLower()); }
        bool hasHeader(const QByteArray &name) const { return headers.contains(name.toLower()); }
    };

    LocalHttpServer();

    // Address of a path on this server, e.g. url("/api/v2").
    QUrl url(const QString &path = {}) const;
    QByteArray origin() const;  // "http://127.0.0.1:<port>"

    void serve(const QByteArray &target, const Reply &reply);
    void serveJson(const QByteArray &target, const QByteArray &json, int status = 200);
    void redirect(const QByteArray &target, const QUrl &location, int status = 302);

    const QList<Request> &requests() const { return m_requests; }
    QList<QByteArray> targets() const;

private:
    void answer(QTcpSocket *socket, const Request &request);

    QTcpServer m_server;
    QHash<QByteArray, Reply> m_replies;
    QList<Request> m_requests;
};
