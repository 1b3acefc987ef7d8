#pragma once

#include <QString>
#include <QStringList>

// The playlist of a game of several discs that came without one: an .m3u that the program writes
// into its own data folder, never beside the discs (a ROM folder is the user's).
namespace DiscPlaylist {
// The playlist's path, or an empty text when it cannot be written. The same discs give the same
// file, written again.
QString write(const QString &title, const QStringList &discs);
}
