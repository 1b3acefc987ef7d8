#pragma once

#include <QString>
#include <QStringList>

// The files a multi-file game's sheet lists: a .cue's FILE lines, a .gdi's track lines, an
// .m3u's entries. Reads at most the first 256 KB and 1,000 names of a sheet; names come back as
// written (relative or absolute, either separator). Never fails: an unreadable sheet lists none.
namespace RomSheet {
bool isSheet(const QString &lowerExtension);
QStringList listedFiles(const QString &sheetPath, const QString &lowerExtension);
}
