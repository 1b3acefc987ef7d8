#pragma once

#include <QString>

// The developer's diagnostic log: one line per background failure, a fixed prefix followed by
// the error text. No levels; never shown to the user. Written to stderr and to a size-capped file.
namespace DiagnosticLog {
void write(const QString &prefix, const QString &errorText);
}
