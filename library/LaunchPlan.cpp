/*
 * Works out how a game would be started and hands back either a Command or a Refusal, without
 * starting anything or keeping state between calls. The entry point sends PC games to planPc; the
 * rest go through checks of the ROM, the emulator, the playlist and the core, in that order. The
 * first check that fails decides the refusal, so later steps may rely on what earlier ones proved.
 * The emulator is chosen by emulatorOf, which callers outside can also ask, so both agree on the
 * choice.
 */
#include "library/LaunchPlan.h"

#include "model/ArgumentTemplate.h"
#include "model/EmulatorCatalogue.h"
#include "platform/FileNameBytes.h"
#include "model/RomPath.h"
#include "model/RomSheet.h"
#include "model/SystemCatalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <fstream>

namespace LaunchPlan {
namespace {

// Paths are looked at through their bytes: a name that is not UTF-8 is still found.
bool isFile(const QString &path)
{
    return FileNameBytes::kindOf(path) == FileNameBytes::Kind::file;
}

QString tr(const char *text)
{
    return QCoreApplication::translate("LaunchPlan", text);
}

// Returns a Refusal that turns into a Plan at the caller's return. Pass gone as true when an
// installed program or core has vanished or none was found, so that the caller knows to look
// again.
Refusal refuse(const QString &status, const QString &detail, bool gone = false)
{
    return Refusal{status, detail, gone};
}

// The display name is tried first and fromName only when that finds nothing. The result may be
// null, so callers fall back to an empty system id.
const SystemCatalogue::System *systemOf(const Game::Fields &game)
{
    if (const auto *system = SystemCatalogue::byDisplayName(game.console))
        return system;
    return SystemCatalogue::fromName(game.console);
}

// A Windows program, run through Wine or Proton on Linux: an .exe file that starts as Windows
// programs do (a Linux program may be named so too).
bool needsCompatibilityTool(const QString &program)
{
#ifdef Q_OS_WIN
    Q_UNUSED(program);
    return false;
#else
    // The name is tested before the file is opened, so a program without the .exe ending costs no
    // read.
    if (!program.endsWith(QLatin1StringView(".exe"), Qt::CaseInsensitive))
        return false;
    // Opened by its bytes, so that a name that is not UTF-8 still opens.
    std::ifstream file(FileNameBytes::toBytes(program).toStdString(), std::ios::binary);
    char start[2] = {};
    // Windows programs begin with the letters MZ. A file that cannot be opened or is shorter than
    // two bytes fails the read and counts as a native program.
    return file.read(start, 2) && start[0] == 'M' && start[1] == 'Z';
#endif
}

// Plans a PC game: the program itself is the command, or the compatibility tool is, with the
// program among its arguments.
Plan planPc(const Game::Fields &game, const EmulatorChoices &choices)
{
    if (game.executablePath.isEmpty())
        return refuse(tr("No executable path found."), QStringLiteral("the game has no program"));
    const QFileInfo program(game.executablePath);
    if (!isFile(game.executablePath))
        return refuse(tr("Program not found: %1").arg(program.fileName()),
                      QStringLiteral("no file at ") + QDir::toNativeSeparators(game.executablePath));
    // The program's own folder serves unless the game names one. A named folder that does not
    // exist refuses the start instead of falling back to this one.
    QString folder = program.absolutePath();
    if (!game.workingFolder.isEmpty()) {
        if (FileNameBytes::kindOf(game.workingFolder) != FileNameBytes::Kind::folder)
            return refuse(tr("Working folder not found: %1").arg(QDir::toNativeSeparators(game.workingFolder)),
                          QStringLiteral("no folder at ") + game.workingFolder);
        folder = game.workingFolder;
    }
    // These are split but never expanded, unlike the tool's template below.
    const QStringList extra = ArgumentTemplate::split(game.arguments);
    if (!needsCompatibilityTool(game.executablePath))
        return Command{program.absoluteFilePath(), extra, folder, program.fileName()};

    const auto tool = EmulatorPicking::compatibilityTool(choices, game.compatibilityTool);
    if (!tool)
        return refuse(tr("Wine or Proton is needed to run %1").arg(program.fileName()),
                      QStringLiteral("no compatibility tool is installed"));
    // A tool that was picked but is no longer there sets the gone flag; having no tool at all,
    // just above, does not.
    if (!tool->installed() || !isFile(tool->program))
        return refuse(tr("Compatibility tool not found: %1").arg(tool->name),
                      tool->name + QStringLiteral(" is not installed"), true);
    // The game's own arguments go last, behind those of the tool. With the leading argument run, a
    // template that gives /g/a.exe and the game's -w, the list is run, /g/a.exe, -w. The second
    // value, the core, is empty here.
    const QStringList arguments = tool->leadingArguments
        + ArgumentTemplate::expand(tool->arguments, {program.absoluteFilePath(), {}}) + extra;
    return Command{tool->program, arguments, folder, tool->name};
}

}

// The first field that is filled in decides: the emulator id, then the program path, then the
// system. An id that finds nothing gives no emulator; it does not go on to the next choice.
std::optional<EmulatorPick> emulatorOf(const Game::Fields &game, const EmulatorChoices &choices)
{
    const auto *system = systemOf(game);
    const QString systemId = system ? system->id : QString();
    if (!game.emulator.isEmpty())
        return EmulatorPicking::byId(choices, game.emulator, systemId);
    if (!game.executablePath.isEmpty())
        return EmulatorPicking::byProgram(choices, game.executablePath, systemId);
    return EmulatorPicking::forSystem(choices, system, game.console);
}

Plan plan(const Game::Fields &game, const EmulatorChoices &choices)
{
    if (game.type == GameType::pc)
        return planPc(game, choices);

    if (game.romPath.isEmpty())
        return refuse(tr("Emulator or ROM path missing."), QStringLiteral("the game has no ROM"));
    // The resolved path is used from here on, while the refusal's status shows the file name of
    // the path as stored.
    QString rom = resolveRomPath(game.romPath);
    // Only a missing path is refused, so a ROM that is a folder passes.
    if (FileNameBytes::kindOf(rom) == FileNameBytes::Kind::missing)
        return refuse(tr("ROM not found: %1").arg(QFileInfo(game.romPath).fileName()),
                      QStringLiteral("no file at ") + QDir::toNativeSeparators(rom));

    const auto *system = systemOf(game);
    const QString systemId = system ? system->id : QString();
    const auto pick = emulatorOf(game, choices);
    // An id that leads nowhere is told apart from a system without an emulator: this refusal
    // leaves the gone flag off, the next one sets it.
    if (!pick && !game.emulator.isEmpty())
        return refuse(tr("Emulator not found: %1").arg(game.emulator), QStringLiteral("no emulator has the id ") + game.emulator);
    if (!pick)
        return refuse(tr("No emulator found for %1").arg(game.console),
                      QStringLiteral("none of the system's emulators is installed"), true);
    // A Flatpak is started through the flatpak program, which stays when the application goes;
    // the application's own folder was looked at when it was found.
    if (!pick->installed() || !isFile(pick->program))
        return refuse(tr("Emulator not found: %1").arg(pick->name),
                      pick->name + QStringLiteral(" is not at ") + QDir::toNativeSeparators(pick->program), true);

    // A game of several discs: an emulator that cannot read its playlist starts with the first.
    const auto readsPlaylist = [&] {
        // Reads rom by reference, so it must be called while rom still holds the playlist and not
        // yet the first disc.
        return pick->playlists == EmulatorCatalogue::Playlists::any
            || (pick->playlists == EmulatorCatalogue::Playlists::namesBeside && RomSheet::listsNamesBesideIt(rom));
    };
    // The suffix is compared without regard to case, so Game.M3U counts too. The emulator is asked
    // about playlists only for such a file.
    if (QFileInfo(rom).suffix().compare(QLatin1StringView("m3u"), Qt::CaseInsensitive) == 0 && !readsPlaylist()) {
        // Kept because rom is overwritten on the next line and both refusals below still name the
        // playlist.
        const QString playlist = rom;
        rom = RomSheet::firstDisc(playlist);
        if (rom.isEmpty())
            return refuse(tr("No disc listed in %1").arg(QFileInfo(playlist).fileName()),
                          QStringLiteral("no entry in ") + QDir::toNativeSeparators(playlist));
        if (FileNameBytes::kindOf(rom) == FileNameBytes::Kind::missing)
            return refuse(tr("ROM not found: %1").arg(QFileInfo(rom).fileName()),
                          QStringLiteral("no file at ") + QDir::toNativeSeparators(rom) + QStringLiteral(", the first disc of ")
                              + QDir::toNativeSeparators(playlist));
    }

    // Stays empty for an emulator whose template names no core, and is passed on so.
    QString core;
    if (ArgumentTemplate::usesCore(pick->arguments)) {
        core = EmulatorPicking::coreFor(*pick, systemId);
        if (core.isEmpty())
            return refuse(tr("No RetroArch core found for %1").arg(game.console),
                          QStringLiteral("looked for the cores ")
                              + EmulatorCatalogue::preferredCores(systemId).join(QStringLiteral(", ")));
        // A core was chosen but its file is not there, which sets the gone flag; finding no core
        // at all does not.
        if (!isFile(core))
            return refuse(tr("RetroArch core not found: %1").arg(QFileInfo(core).fileName()),
                          QStringLiteral("no file at ") + core, true);
    }
    // Here the game's own arguments come before the expanded template, the reverse of planPc. With
    // the game's -f and a template that gives /r/a.sfc, the list ends in -f, /r/a.sfc.
    const QStringList arguments = pick->leadingArguments + ArgumentTemplate::split(game.arguments)
        + ArgumentTemplate::expand(pick->arguments, {rom, core});
    // Runs in the emulator's own folder; the game's working folder is read only for PC games.
    return Command{pick->program, arguments, QFileInfo(pick->program).absolutePath(), pick->name};
}

}
