#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QSet>
#include <QString>

// A reader of the Steam client's app cache (appcache/appinfo.vdf): a binary file with one entry per
// app the client knows, each a block of binary key-values. Only the kind and the name of the apps
// asked for are taken; every other entry is stepped over by its size. Versions 39 and 40 name
// their keys inline; 41 and later keep the key names once, in a table at the file's end. It trusts
// nothing in its input: every length, offset and index is checked against the bytes there are,
// the nesting is bounded, and damage gives no apps and a failure.
namespace AppInfoReader {

constexpr qint64 maxFileBytes = qint64(1) << 30;
constexpr int maxDepth = 32;
constexpr qsizetype maxStrings = 1000000;
constexpr qsizetype maxTextLength = 4096;  // characters of a name or kind that is taken

struct App {
    QString kind;  // "game", "tool", "application", "config", "dlc", ... in lower case
    QString name;

    bool operator==(const App &other) const = default;
};

struct Reading {
    QHash<unsigned, App> apps;  // by app id, only those asked for that the cache describes
    QString failure;            // empty when the cache could be read
};

Reading read(QByteArrayView bytes, const QSet<unsigned> &wanted);
// Reads the file at path; a missing or unreadable file is a failure.
Reading readFile(const QString &path, const QSet<unsigned> &wanted);

// The kinds of app that are played: a game, or a game's demo.
bool isPlayable(const App &app);

}
