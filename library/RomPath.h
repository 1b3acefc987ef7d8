#pragma once

#include <QString>

// The path to hand to an emulator for a game's ROM path. A PlayStation 3 game folder becomes its
// EBOOT.BIN file; anything else (a ROM file, a missing path, a folder without one) comes back
// unchanged. Walks the folder synchronously; never fails (problems go to the diagnostic log).
QString resolveRomPath(const QString &path);
