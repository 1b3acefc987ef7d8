#pragma once

#include <QString>
#include <QStringList>

// The files a multi-file game's sheet lists: a .cue's FILE lines, a .gdi's track lines, an
// .m3u's entries. Reads at most the first 256 KB and 1,000 names of a sheet; names come back as
// written (relative or absolute, either separator; bytes that are not UTF-8 kept as FileNameBytes
// holds them). Never fails: an unreadable sheet lists none.
namespace RomSheet {
bool isSheet(const QString &lowerExtension);
QStringList listedFiles(const QString &sheetPath, const QString &lowerExtension);
// The first disc of an .m3u playlist as a path, a relative entry taken from the playlist's
// folder; empty when it lists none.
QString firstDisc(const QString &playlistPath);
// Every entry of the .m3u playlist is a file name in its own folder (none is a path).
bool listsNamesBesideIt(const QString &playlistPath);
}
