#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// File names on Linux are bytes, and not every name is UTF-8. Qt's paths are UTF-8 texts: its
// folder listings leave such names out, and its conversions turn their bytes into U+FFFD. Here a
// path keeps its exact bytes in a QString: each byte that is not part of a valid UTF-8 sequence is
// held as the lone surrogate U+DC80 + (byte - 0x80), which no valid UTF-8 text can contain, so a
// name read this way turns back into the same bytes. A path of valid UTF-8 is the same text as Qt's.
// Such a path reaches the file system only through the byte forms below (Qt would not find it).
namespace FileNameBytes {
QString fromBytes(const QByteArray &bytes);
QByteArray toBytes(const QString &path);
// The path holds bytes that are not UTF-8.
bool holdsRawBytes(const QString &path);
// The text for the screen: every raw byte as U+FFFD.
QString shown(const QString &path);

enum class Kind { missing, file, folder, other };
Kind kindOf(const QString &path);  // links followed
QString canonicalPath(const QString &path);  // empty when it does not resolve
// The names in a folder that Qt's listings leave out: every name when the folder's own path holds
// raw bytes, else the names that are not UTF-8. Empty when the folder cannot be read.
QStringList namesQtSkips(const QString &folder);
}
