#pragma once

#include <QString>
#include <QStringList>

// The library's console vocabulary and the two text rules that turn what a user types or picks
// into names the library shows. Pure functions; neither ever fails.
namespace ConsoleNames {

// The 22 console display names, in the order the library lists them.
const QStringList &displayNames();

// A typed console name ("ps2", "Game Boy Color") as one display name ("PlayStation 2", "Gameboy
// Color"). Unrecognised text comes back as typed with its first character upper-cased; empty text
// gives "Unknown".
QString normalizeConsoleName(const QString &typed);

// A clean title from the path of a picked game file or folder:
// "D:\ROMs\Moon_Hopper.Deluxe (Europe) [Rev.A].iso" gives "Moon Hopper Deluxe".
QString prettifyTitle(const QString &path);

}

using ConsoleNames::normalizeConsoleName;
using ConsoleNames::prettifyTitle;
