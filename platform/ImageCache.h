#pragma once

#include "platform/HttpClient.h"

// Web pictures fetched before they are shown, into the disk cache that the window's pictures load
// through (CachingNetworkFactory on Paths::imageCacheDir()), so they show at once and offline.
// Requests carry no header of ours: pictures live on other origins than the services naming them.
namespace ImageCache {

// The answer is dropped when context is destroyed first; its body is not kept. A picture longer
// than maxBytes is broken off and fails.
void store(const QUrl &address, qint64 maxBytes, QObject *context, std::function<void(const HttpClient::Response &)> done);

// A picture's bytes, from the cache when it has them, else from the web (and kept in the cache).
// An answer longer than maxBytes is broken off as soon as it says so or grows past it, and fails.
// `done` gets the bytes, or an error; never when context is destroyed first.
void fetch(const QUrl &address, qint64 maxBytes, QObject *context, std::function<void(const QByteArray &bytes, const QString &error)> done);

}
