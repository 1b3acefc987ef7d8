#pragma once

#include "model/QueloTheme.h"

#include <QString>
#include <memory>

// The shareable text form of a theme: its stored JSON, compact, as UTF-8, in standard Base64
// with padding on one line. Codes come from other people, so reading is strict throughout and
// bounded: every theme this program writes fits well inside the bounds.
namespace ThemeCode {
constexpr qsizetype maxCodeLength = 2048;     // characters, without the white space around it
constexpr qsizetype maxNameLength = 64;       // UTF-16 units, on one line
constexpr qsizetype maxPrismaticColors = 16;

QString encode(const QueloTheme &theme);
// A name as a theme that can be shared carries it: line breaks become spaces and it is cut to
// maxNameLength (never inside a character).
QString shareableName(const QString &name);
// The theme (custom) written in the code, after trimming white space at both ends; nullptr when
// the text is not a valid code or goes past a bound.
std::unique_ptr<QueloTheme> decode(const QString &text);
}
