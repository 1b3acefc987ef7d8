#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QUrl>
#include <functional>

// HTTP GET requests, answered later on the GUI thread.
//
// An answer's body is held up to a limit the caller gives: a longer one ends the request with an
// error as soon as its length is known (announced, or while it arrives), and is never held whole.
//
// Redirects are followed by hand so that the request headers (which may carry a secret such as a
// bearer token) are sent again only to the origin of the first request; a redirect to another
// origin is followed without them. A redirect from https to http, or more than maxRedirects of
// them, ends the request with an error.
namespace HttpClient {

using Headers = QList<QPair<QByteArray, QByteArray>>;

struct Response {
    int status = 0;     // the HTTP status; 0 when no answer came
    QByteArray body;
    QString error;      // what went wrong when no answer came
    QByteArray retryAfter;  // the answer's Retry-After header (how long a busy server asks to wait)
};

constexpr int maxRedirects = 5;

// The answer is dropped when context is destroyed first.
void get(const QUrl &url, const Headers &headers, qint64 maxBodyBytes, QObject *context,
         std::function<void(const Response &)> done);

}
