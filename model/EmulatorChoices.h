#pragma once

#include "model/EmulatorCatalogue.h"
#include "model/EmulatorFinder.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

namespace SystemCatalogue {
struct System;
}

// An emulator the user added: a program and its argument template.
struct OwnEmulator {
    QString id;    // "own:" and a number, never shown
    QString name;
    QString program;
    QStringList arguments;

    bool operator==(const OwnEmulator &) const = default;
};

// Everything that decides which emulator a game is started with: what was found on the machine
// and what the user chose. A value: the launcher takes a copy for each launch.
struct EmulatorChoices {
    QList<EmulatorFinder::Installed> installed;
    QHash<QString, QString> systemChoices;  // system id -> emulator id (the catalogue's or an own one)
    QList<OwnEmulator> own;
    QString compatibilityTool;              // the tool id for Windows programs; empty: the first found
    QList<QPair<QString, QString>> remembered;  // console display name -> program, from the add-game dialog

    const EmulatorFinder::Installed *installedById(const QString &id) const;
    const OwnEmulator *ownById(const QString &id) const;
};

// One emulator ready to be started: its program, the arguments before the game's own (a
// Flatpak's "run <id>"), its argument template and, for RetroArch, the cores it can load.
struct EmulatorPick {
    QString id;       // catalogue or own id; empty for a program picked by hand
    QString name;     // shown to the user
    QString program;  // empty when it is not installed
    QStringList leadingArguments;
    QStringList arguments;
    QStringList cores;
    EmulatorCatalogue::Playlists playlists = EmulatorCatalogue::Playlists::none;
    bool installed() const { return !program.isEmpty(); }
};

namespace EmulatorPicking {

// The emulator of that id (installed or not), or none when the id is unknown.
std::optional<EmulatorPick> byId(const EmulatorChoices &choices, const QString &id, const QString &systemId);
// A program picked by hand: started as the catalogue says when its file name is a known
// emulator's, else with the ROM as its one argument.
EmulatorPick byProgram(const EmulatorChoices &choices, const QString &program, const QString &systemId);
// The system's emulator: the user's pick for it, else the one remembered for the console, else
// the first installed of the system's list. None when there is none of these.
std::optional<EmulatorPick> forSystem(const EmulatorChoices &choices, const SystemCatalogue::System *system,
                                      const QString &console);
// The core for the system among the pick's cores, by the catalogue's preference, or empty.
QString coreFor(const EmulatorPick &pick, const QString &systemId);
// The compatibility tool for a Windows program: the game's own, else the user's, else the first
// found. None when no tool was asked for and none is installed.
std::optional<EmulatorPick> compatibilityTool(const EmulatorChoices &choices, const QString &gameTool);

}
