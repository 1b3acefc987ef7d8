#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// Every game system the program knows, in one table: how it is shown, what players call it, the
// files its games come in, its picture and the emulators that run it. Nothing else names systems.
namespace SystemCatalogue {

struct System {
    QString id;             // stable ASCII key, never shown: "nes", "gba", "c64", ...
    QString displayName;    // the name stored in a game's `console` and shown: "Famicom", "Game Boy Advance"
    QStringList names;      // what players call it: ROM-layout folder names, No-Intro/Redump long names
    QStringList nameParts;  // name keys that stand for it even inside a longer name ("megadrive")
    QString partExcluded;   // a name key holding this never matches `nameParts` ("super" for the Famicom)
    QStringList extensions; // usual file extensions, lower case, no dot
    QString icon;           // icon base name under assets/icons
    QStringList emulators;  // emulator ids, most preferred first
};

// Catalogue order: the order the library lists systems in.
const QList<System> &all();
// nullptr when unknown.
const System *byId(QStringView id);
// The exact stored display name ("Gameboy", not "gameboy"); nullptr when unknown.
const System *byDisplayName(QStringView name);
// Any whole name players use ("gba", "Nintendo - Game Boy Advance", "GBA"), compared by its key;
// nullptr when unknown.
const System *byName(QStringView name);
// What a user typed: a whole name as `byName`, else the first system in catalogue order one of
// whose `nameParts` the key holds ("Sega Mega Drive Collection"); nullptr when none does.
const System *fromName(QStringView typedOrFolder);

// The system that alone uses this extension (without its dot, any case), or nullptr when none or
// several do.
const System *byExtension(QStringView extension);
// Whether any system's games come in files with this extension.
bool isGameExtension(QStringView extension);

// The comparison form of a name: lower case, then only the letters a-z and the digits 0-9.
QString nameKey(QStringView name);

}
