#pragma once

#include "model/QueloTheme.h"

#include <QList>

// The ten built-in themes. They live for the whole run and are never custom.
namespace BuiltInThemes {
const QList<QueloTheme *> &lightThemes();
const QList<QueloTheme *> &darkThemes();
}
