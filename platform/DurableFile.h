#pragma once

#include <QByteArray>
#include <QString>

// Replaces a file's contents so that afterwards, even after a crash or a power cut, it holds either
// its old contents or every byte of the new ones. The new contents go into "<file>.saving" beside
// it, every byte is checked written, the file is synced, renamed over the old one, and the folder
// is synced so the rename itself is on disk. (Qt's save file neither syncs nor always notices a
// write that failed.) A failure before the rename leaves the old file as it was and removes the
// partial one, giving back the space it took.
namespace DurableFile {
struct Outcome {
    int error = 0;  // errno of the step that failed; 0 when the file holds the new contents
    QString step;   // which step failed, for the log: "write", "sync", ...
    bool saved() const { return error == 0; }
};

Outcome replace(const QString &path, const QByteArray &contents);
}
