#pragma once

#include "QueloTheme.h"

#include <QString>
#include <memory>

// The shareable text form of a theme: its stored JSON, compact, as UTF-8, in standard Base64
// with padding on one line. Codes come from other people, so reading is strict throughout.
namespace ThemeCode {
QString encode(const QueloTheme &theme);
// The theme (custom) written in the code, after trimming white space at both ends; nullptr when
// the text is not a valid code.
std::unique_ptr<QueloTheme> decode(const QString &text);
}
