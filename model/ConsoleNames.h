#pragma once

#include <QString>

// The two text rules that turn what a user types or picks into names the library shows. Pure
// functions; neither ever fails.
namespace ConsoleNames {

// A typed console name ("ps2", "Game Boy Color") as the display name of its system in the system
// catalogue ("PlayStation 2", "Gameboy Color"). Unrecognised text comes back as typed with its
// first character upper-cased; empty text gives "Unknown".
QString normalizeConsoleName(const QString &typed);

// A clean title from the path of a picked game file or folder:
// "D:\ROMs\Moon_Hopper.Deluxe (Europe) [Rev.A].iso" gives "Moon Hopper Deluxe".
QString prettifyTitle(const QString &path);

}

using ConsoleNames::normalizeConsoleName;
using ConsoleNames::prettifyTitle;
