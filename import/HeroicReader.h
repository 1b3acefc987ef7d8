#pragma once

#include <QByteArrayView>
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
// Titles by app name from a library list: Heroic's caches ({"games" or "library": [{"app_name",
// "title"}, ...]}) or Amazon's own ([{"id", "product": {"title"}}, ...]).
Reading<QHash<QString, QString>> titles(QByteArrayView text);

}
