#pragma once

#include <QString>

// The path to hand to an emulator for a game's ROM path. A PlayStation 3 game folder becomes its
// EBOOT.BIN file; anything else (a ROM file, a missing path, a folder without one) comes back
// unchanged. Walks the folder synchronously; never fails (problems go to the diagnostic log).
QString resolveRomPath(const QString &path);

// The EBOOT.BIN of a PlayStation 3 game folder laid out as a dumped game (PS3_GAME/USRDIR/,
// USRDIR/ or the folder itself), or empty when the folder has none of these layouts.
QString ps3GameEboot(const QString &folder);
