/*
 * Turns what was found and chosen into one EmulatorPick, starting from an id, a program path or a
 * system. The functions of EmulatorPicking read an EmulatorChoices and change nothing in it.
 * forSystem tries its sources in order and hands the winner to byId or byProgram, which fill in
 * the command. A pick may come back with an empty program, so a caller checks installed() before
 * starting it.
 */
#include "model/EmulatorChoices.h"

#include "model/EmulatorCatalogue.h"
#include "model/SystemCatalogue.h"

#include <QFileInfo>

// The pointer leads into the list itself, so it holds only until the list is changed or destroyed.
const EmulatorFinder::Installed *EmulatorChoices::installedById(const QString &id) const
{
    for (const EmulatorFinder::Installed &one : installed) {
        if (one.id == id)
            return &one;
    }
    return nullptr;
}

const OwnEmulator *EmulatorChoices::ownById(const QString &id) const
{
    for (const OwnEmulator &one : own) {
        if (one.id == id)
            return &one;
    }
    return nullptr;
}

namespace EmulatorPicking {
namespace {

// The cores of every RetroArch found: a RetroArch picked by hand loads what they load.
QStringList allCores(const EmulatorChoices &choices)
{
    QStringList cores;
    for (const EmulatorFinder::Installed &one : choices.installed)
        cores += one.cores;
    return cores;
}

// Gives a pick even when the emulator is not installed: id, name and arguments are filled in and
// the program stays empty, so the emulator can still be named.
EmulatorPick fromCatalogue(const EmulatorChoices &choices, const EmulatorCatalogue::Emulator &emulator,
                           const QString &systemId)
{
    EmulatorPick pick{emulator.id, emulator.displayName, {}, {}, EmulatorCatalogue::argumentsFor(emulator, systemId), {},
                      emulator.playlists};
    if (const auto *installed = choices.installedById(emulator.id)) {
        pick.program = installed->program;
        pick.leadingArguments = installed->arguments;
        pick.cores = installed->cores;
    }
    return pick;
}

}

std::optional<EmulatorPick> byId(const EmulatorChoices &choices, const QString &id, const QString &systemId)
{
    if (const OwnEmulator *own = choices.ownById(id))
        return EmulatorPick{own->id, own->name, own->program, {}, own->arguments, allCores(choices)};
    // The catalogue also holds compatibility tools; their ids give no pick here.
    if (const auto *emulator = EmulatorCatalogue::byId(id); emulator && emulator->kind == EmulatorCatalogue::Kind::emulator)
        return fromCatalogue(choices, *emulator, systemId);
    return std::nullopt;
}

EmulatorPick byProgram(const EmulatorChoices &choices, const QString &program, const QString &systemId)
{
    const QString fileName = QFileInfo(program).fileName();
    if (const auto *emulator = EmulatorCatalogue::byProgramFileName(fileName)) {
        if (emulator->kind == EmulatorCatalogue::Kind::emulator) {
            return EmulatorPick{{}, fileName, program, {}, EmulatorCatalogue::argumentsFor(*emulator, systemId),
                                allCores(choices), emulator->playlists};
        }
    }
    // Reached for an unknown file name and also for the file name of a compatibility tool.
    return EmulatorPick{{}, fileName, program, {}, {QStringLiteral("{rom}")}, {}};
}

std::optional<EmulatorPick> forSystem(const EmulatorChoices &choices, const SystemCatalogue::System *system,
                                      const QString &console)
{
    const QString systemId = system ? system->id : QString();
    if (system) {
        if (const QString chosen = choices.systemChoices.value(system->id); !chosen.isEmpty()) {
            // A known emulator that is not installed is still returned here, with an empty
            // program. Only an id that byId does not know lets the search go on.
            if (auto pick = byId(choices, chosen, systemId))
                return pick;
        }
    }
    // Matched by the console's display name and not by a system id, so this also works when system
    // is null.
    for (const auto &[name, program] : choices.remembered) {
        if (name == console && !program.isEmpty())
            return byProgram(choices, program, systemId);
    }
    if (!system)
        return std::nullopt;
    for (const QString &id : system->emulators) {
        if (choices.installedById(id))
            return byId(choices, id, systemId);
    }
    return std::nullopt;
}

QString coreFor(const EmulatorPick &pick, const QString &systemId)
{
    // The preference is the outer loop, so it outranks the order of the files: with "a" preferred
    // to "b" and the pick's cores listed as b, a, the result is a.
    for (const QString &wanted : EmulatorCatalogue::preferredCores(systemId)) {
        for (const QString &core : pick.cores) {
            if (EmulatorCatalogue::coreNameOfFile(QFileInfo(core).fileName()) == wanted)
                return core;
        }
    }
    return {};
}

std::optional<EmulatorPick> compatibilityTool(const EmulatorChoices &choices, const QString &gameTool)
{
    const QString asked = gameTool.isEmpty() ? choices.compatibilityTool : gameTool;
    const auto pickOf = [&](const EmulatorCatalogue::Emulator &tool) {
        EmulatorPick pick{tool.id, tool.displayName, {}, {}, tool.arguments, {}};
        if (const auto *installed = choices.installedById(tool.id)) {
            pick.program = installed->program;
            pick.leadingArguments = installed->arguments;
        }
        return pick;
    };
    // As in forSystem, a known tool that is not installed is returned with an empty program, while
    // an unknown id falls through to the first installed one.
    if (!asked.isEmpty()) {
        if (const auto *tool = EmulatorCatalogue::byId(asked); tool && tool->kind == EmulatorCatalogue::Kind::compatibilityTool)
            return pickOf(*tool);
    }
    for (const auto *tool : EmulatorCatalogue::compatibilityTools()) {
        if (choices.installedById(tool->id))
            return pickOf(*tool);
    }
    return std::nullopt;
}

}
