#pragma once

#include <QString>

// The developer's diagnostic log: one line per background failure, a fixed prefix followed by
// the error text. No levels; never shown to the user. Written to stderr and to a size-capped file
// (when it grows past the cap it becomes "<file>.1" and a new file starts); while that file cannot
// be written, to one of the same kind in the cache folder. Any thread may write:
// lines are written one at a time, whole, in the order they came.
namespace DiagnosticLog {
constexpr qint64 defaultFileSizeLimit = 1024 * 1024;

void write(const QString &prefix, const QString &errorText);
// Tests use a small cap to see the file turn over.
void setFileSizeLimit(qint64 bytes);
}
