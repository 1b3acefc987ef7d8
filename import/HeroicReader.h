#pragma once

#include <QByteArrayView>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

// Readers of the JSON files in which Heroic and its store tools keep what is installed and what
// the games are called. They trust nothing in their input: text over maxBytes, nesting deeper
// than maxDepth, invalid JSON or a file of another shape gives an empty value and a failure; an
// entry of another shape, a DLC, or one with a text over maxTextLength is left out.
namespace HeroicReader {

constexpr qsizetype maxBytes = 64 * 1024 * 1024;
constexpr int maxDepth = 64;
constexpr qsizetype maxTextLength = 4096;
constexpr qsizetype maxGames = 100000;

struct InstalledGame {
    QString appName;
    QString title;  // empty where the list has none (GOG, Amazon) or it is not usable text
    QString installPath;

    bool operator==(const InstalledGame &other) const = default;
};

template <typename Value>
struct Reading {
    Value value{};
    QString failure;  // empty unless the text could not be read as that file
};

// Epic (legendaryConfig/legendary/installed.json): {"<app name>": {"app_name", "title",
// "install_path", "is_dlc"}, ...}.
Reading<QList<InstalledGame>> epicInstalled(QByteArrayView text);
// GOG (gog_store/installed.json): {"installed": [{"appName", "install_path", "is_dlc"}, ...]}.
Reading<QList<InstalledGame>> gogInstalled(QByteArrayView text);
// Amazon (nile_config/nile/installed.json): [{"id", "path"}, ...].
Reading<QList<InstalledGame>> amazonInstalled(QByteArrayView text);
// Programs added to Heroic by hand (sideload_apps/library.json): {"games": [{"app_name", "title",
// "is_installed", "install": {"executable"}}, ...]}; the install path is the program's folder.
// Apps that are not installed, and web pages (a "browserUrl"), are left out.
Reading<QList<InstalledGame>> sideloaded(QByteArrayView text);
// Titles by app name from a library list: Heroic's caches ({"games" or "library": [{"app_name",
// "title"}, ...]}) or Amazon's own ([{"id", "product": {"id", "title"}}, ...], whose product id is
// the app name of its installed list).
Reading<QHash<QString, QString>> titles(QByteArrayView text);

// An owned game of Heroic's library caches, installed or not.
struct OwnedGame {
    QString appName;
    QString title;

    bool operator==(const OwnedGame &other) const = default;
};
// Every game of a library cache (store_cache/legendary_library.json, nile_library.json:
// {"library": [...]}; gog_library.json: {"games": [...]}), each entry {"app_name", "title",
// "install": {"is_dlc"}, ...}. DLCs (is_dlc, in "install" or beside it) and entries without an
// app name or title are left out.
Reading<QList<OwnedGame>> ownedGames(QByteArrayView text);

struct PlayRecord {
    qint64 minutes = 0;   // "totalPlayed"; 0 where none is kept
    QDateTime lastPlayed;  // "lastPlayed"; invalid where none is kept

    bool operator==(const PlayRecord &other) const = default;
};
constexpr qint64 maxPlayMinutes = qint64(100) * 365 * 24 * 60;
// Heroic's play records (store/timestamp.json): {"<app name>": {"firstPlayed", "lastPlayed",
// "totalPlayed"}, ...}, times as ISO 8601 text, the total in minutes.
Reading<QHash<QString, PlayRecord>> playRecords(QByteArrayView text);

}
