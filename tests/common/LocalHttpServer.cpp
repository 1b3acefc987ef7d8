#include "LocalHttpServer.h"

#include <QElapsedTimer>
#include <QTcpSocket>
#include <QTimer>
#include <memory>
#include <optional>

namespace {
QByteArray reason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 307: return "Temporary Redirect";
    case 401: return "Unauthorized";
    case 404: return "Not Found";
    default: return "Status";
    }
}

// The request head once it is complete, parsed; nullopt while more is to come.
std::optional<LocalHttpServer::Request> parseHead(const QByteArray &received)
{
    const qsizetype end = received.indexOf("\r\n\r\n");
    if (end < 0)
        return std::nullopt;
    const QList<QByteArray> lines = received.left(end).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    LocalHttpServer::Request request;
    request.method = requestLine.value(0);
    request.target = requestLine.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines.at(i).indexOf(':');
        if (colon > 0)
            request.headers.insert(lines.at(i).left(colon).trimmed().toLower(), lines.at(i).mid(colon + 1).trimmed());
    }
    return request;
}
}

LocalHttpServer::LocalHttpServer()
{
    m_server.listen(QHostAddress::LocalHost);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                if (socket->property("answered").toBool())
                    return;
                const QByteArray received = socket->property("received").toByteArray() + socket->readAll();
                socket->setProperty("received", received);
                if (auto request = parseHead(received)) {
                    socket->setProperty("answered", true);
                    QElapsedTimer now;
                    now.start();
                    request->receivedMs = now.msecsSinceReference();
                    m_requests << *request;
                    answer(socket, *request);
                }
            });
        }
    });
}

QByteArray LocalHttpServer::origin() const
{
    return "http://127.0.0.1:" + QByteArray::number(m_server.serverPort());
}

QUrl LocalHttpServer::url(const QString &path) const
{
    return QUrl(QString::fromLatin1(origin()) + path);
}

void LocalHttpServer::serve(const QByteArray &target, const Reply &reply)
{
    m_replies.insert(target, reply);
}

void LocalHttpServer::serveJson(const QByteArray &target, const QByteArray &json, int status)
{
    Reply reply;
    reply.status = status;
    reply.body = json;
    serve(target, reply);
}

void LocalHttpServer::redirect(const QByteArray &target, const QUrl &location, int status)
{
    Reply reply;
    reply.status = status;
    reply.headers << qMakePair(QByteArray("Location"), location.toEncoded());
    serve(target, reply);
}

QList<QByteArray> LocalHttpServer::targets() const
{
    QList<QByteArray> list;
    for (const Request &request : m_requests)
        list << request.target;
    return list;
}

void LocalHttpServer::answer(QTcpSocket *socket, const Request &request)
{
    Reply reply{404, "not found", "text/plain", {}, 0, true};
    if (m_replies.contains(request.target))
        reply = m_replies.value(request.target);
    QByteArray response = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reason(reply.status) + "\r\n";
    response += "Content-Type: " + reply.contentType + "\r\n";
    const qint64 length = reply.streamedBytes > 0 ? reply.streamedBytes : reply.body.size();
    if (reply.announceLength)
        response += "Content-Length: " + QByteArray::number(length) + "\r\n";
    for (const auto &[name, value] : reply.headers)
        response += name + ": " + value + "\r\n";
    if (reply.streamedBytes > 0) {
        socket->write(response + "Connection: close\r\n\r\n");
        auto left = std::make_shared<qint64>(reply.streamedBytes);
        const auto more = [socket, left] {
            constexpr qint64 piece = 256 * 1024;
            while (*left > 0 && socket->bytesToWrite() < piece) {
                const qint64 size = std::min(piece, *left);
                socket->write(QByteArray(size, 'x'));
                *left -= size;
            }
            if (*left == 0 && socket->bytesToWrite() == 0)
                socket->disconnectFromHost();
        };
        connect(socket, &QTcpSocket::bytesWritten, socket, more);
        more();
        return;
    }
    response += "Connection: close\r\n\r\n" + reply.body;
    QTimer::singleShot(reply.delayMs, socket, [socket, response] {
        socket->write(response);
        socket->disconnectFromHost();
    });
}
