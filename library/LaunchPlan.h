#pragma once

#include "model/EmulatorChoices.h"
#include "model/Game.h"

#include <QString>
#include <QStringList>
#include <variant>

// What starting a game added by hand (or from a ROM folder) takes, worked out before anything is
// started: the program, its whole argument list and its working folder; or why it cannot start,
// in the words of the status pill. Looks at the file system (the ROM, the program, the core must
// exist) and starts nothing.
namespace LaunchPlan {

struct Command {
    QString program;
    QStringList arguments;
    QString workingFolder;
    QString name;  // the program as the user knows it: "RetroArch", "Wine", "game.exe"
};

struct Refusal {
    QString status;             // for the status pill
    QString detail;             // for the diagnostic log
    bool emulatorGone = false;  // an emulator or core once found is not there now: look again
};

using Plan = std::variant<Command, Refusal>;

Plan plan(const Game::Fields &game, const EmulatorChoices &choices);

// The emulator a game uses now, for its settings: the game's own, its program picked by hand, or
// its system's. None when there is none.
std::optional<EmulatorPick> emulatorOf(const Game::Fields &game, const EmulatorChoices &choices);

}
