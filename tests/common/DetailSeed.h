#pragma once

#include "model/Game.h"

#include <QString>

// Games for the detail overlay's tests and screens: a named user (so the shell opens ready) and
// a few games with painted local covers, long descriptions and many tags.
namespace DetailSeed {
// A portrait cover picture painted in the colours given, saved as a PNG; returns its path.
QString paintCover(const QString &name, const QColor &top, const QColor &bottom);
// Stores the user name and three games; the first has a long description and many tags.
void seedLibrary();
Game *gameTitled(const QString &title);
// Appends a plain PC game to the library and stores the library.
Game *addStoredGame(const QString &title);
}
