/*
 * Backs the settings of one game, with two ways for a change to reach it. The title and arguments
 * wait as pending text from showEditSettings() until save() writes them or dismiss() leaves them
 * unused. Covers, system, emulator, files and compatibility tool are applied as soon as they are
 * chosen, mostly through the library, and launch fields go through changeLaunch(). The option
 * lists are rebuilt on each call and choices arrive as an index into them, so a list and its index
 * must come from the same state of the game.
 */
#include "details/GameSettingsState.h"

#include "model/DataService.h"
#include "kit/FilePickers.h"
#include "model/EmulatorSetup.h"
#include "model/Library.h"
#include "platform/QueloAudio.h"
#include "model/SystemCatalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
QString tr(const char *text)
{
    return QCoreApplication::translate("GameSettingsState", text);
}

// The option of an emulated game that keeps the program it was given by hand.
const QString pickedProgram = QStringLiteral("program");
}

GameSettingsState::GameSettingsState(QObject *parent) : GameSettingsState(*Library::assembled(), parent) {}

GameSettingsState::GameSettingsState(Library &library, QObject *parent)
    : QObject(parent), m_library(library)
{
    // What is installed decides how the emulators are named.
    connect(EmulatorSetup::instance(), &EmulatorSetup::changed, this, &GameSettingsState::launchChanged);
}

void GameSettingsState::setGame(Game *game)
{
    if (game == m_game)
        return;
    // Drops all connections from the earlier game, so its changes no longer reach this object and
    // setting it again does not connect it twice.
    if (m_game)
        disconnect(m_game, nullptr, this, nullptr);
    m_game = game;
    if (m_game) {
        connect(m_game, &Game::titleChanged, this, &GameSettingsState::coverSearchTitleChanged);
        connect(m_game, &Game::launchChanged, this, &GameSettingsState::launchChanged);
        connect(m_game, &Game::consoleChanged, this, &GameSettingsState::launchChanged);
        connect(m_game, &Game::executablePathChanged, this, &GameSettingsState::launchChanged);
    }
    emit gameChanged();
    emit coverSearchTitleChanged();
    emit launchChanged();
}

void GameSettingsState::setPendingTitle(const QString &title)
{
    if (title == m_pendingTitle)
        return;
    m_pendingTitle = title;
    emit pendingTitleChanged();
    // The typed title comes first in coverSearchTitle(), so each edit of it can change what is
    // searched for.
    emit coverSearchTitleChanged();
}

QString GameSettingsState::coverSearchTitle() const
{
    // A title of blanks alone counts as nothing typed: "  " falls back to the game's own title, or
    // to an empty text when there is no game.
    const QString typed = m_pendingTitle.trimmed();
    if (!typed.isEmpty() || !m_game)
        return typed;
    return m_game->title();
}

void GameSettingsState::showEditSettings()
{
    if (!m_game)
        return;
    QueloAudio::playClick();
    // Both fields are filled before the dialog opens, so it starts from the game's current values
    // and text left from a dismissed edit is overwritten.
    setPendingTitle(m_game->title());
    setPendingArguments(m_game->arguments());
    setOpen(true);
}

void GameSettingsState::applyServiceCover(const QString &address)
{
    if (!m_game)
        return;
    // The last argument tells a service address (false) from a file on this machine (true, in
    // applyLocalCover()).
    m_library.setCover(m_game, address, false);
    emit updated();
}

void GameSettingsState::changeLocalCover()
{
    if (!m_game)
        return;
    FilePickers::pickFileRemembering({FilePickers::FileType::image, {}, {}}, this,
                                     [this](const QString &path) { applyLocalCover(path); });
}

void GameSettingsState::changeExecutable()
{
    if (!m_game)
        return;
    FilePickers::pickFileRemembering({FilePickers::FileType::custom, {QStringLiteral("exe")}, {}}, this,
                                     [this](const QString &path) { applyExecutable(path); });
}

void GameSettingsState::applyLocalCover(const QString &path)
{
    // The game is checked again although changeLocalCover() did so: it may be gone by the time the
    // picker answers. An empty path changes nothing.
    if (!m_game || path.isEmpty())
        return;
    m_library.setCover(m_game, path, true);
    emit updated();
}

void GameSettingsState::applyExecutable(const QString &path)
{
    if (!m_game || path.isEmpty())
        return;
    m_library.setExecutable(m_game, path);
}

void GameSettingsState::save()
{
    // A second call after the dialog has closed does nothing, so pending text is written once per
    // opening.
    if (!m_isOpen)
        return;
    if (m_game) {
        m_library.rename(m_game, m_pendingTitle);
        // The launch settings are written only when the arguments differ; the title is handed to
        // the library either way.
        if (m_pendingArguments != m_game->arguments())
            changeLaunch([&](Game::Launch &launch) { launch.arguments = m_pendingArguments; });
        emit updated();
    }
    // Outside the check for a game, so the dialog closes even if the game went away while it was
    // open.
    setOpen(false);
}

void GameSettingsState::dismiss()
{
    setOpen(false);
}

void GameSettingsState::setOpen(bool open)
{
    if (open == m_isOpen)
        return;
    m_isOpen = open;
    emit isOpenChanged();
}

void GameSettingsState::setPendingArguments(const QString &arguments)
{
    if (arguments == m_pendingArguments)
        return;
    m_pendingArguments = arguments;
    emit pendingArgumentsChanged();
}

// Copies the game's whole launch settings, lets the caller alter the copy and hands it back
// through the library. Fields the caller leaves alone keep their values, so each chooser needs to
// set only its own. Without a game it does nothing, which is why the file pickers for the ROM and
// working folder do not check for one.
void GameSettingsState::changeLaunch(const std::function<void(Game::Launch &)> &apply)
{
    if (!m_game)
        return;
    Game::Launch launch = m_game->launch();
    apply(launch);
    m_library.setLaunch(m_game, launch);
}

bool GameSettingsState::isEmulated() const
{
    return m_game && m_game->type() == GameType::emulation;
}

QString GameSettingsState::systemId() const
{
    if (!m_game)
        return {};
    // The console is stored by its display name, so one typed by hand may match no system; the id
    // is then empty.
    const auto *system = SystemCatalogue::byDisplayName(m_game->console());
    return system ? system->id : QString();
}

QStringList GameSettingsState::systemNames() const
{
    QStringList names;
    for (const auto &system : SystemCatalogue::all())
        names << system.displayName;
    // A console the catalogue does not know stays as it was typed, first.
    if (m_game && !names.contains(m_game->console()))
        names.prepend(m_game->console());
    return names;
}

int GameSettingsState::systemIndex() const
{
    // With a game set this always finds an entry, because systemNames() adds an unknown console
    // itself. That entry takes place 0 and moves the catalogue's names down by one, so an index
    // here is not an index into the catalogue.
    return m_game ? int(systemNames().indexOf(m_game->console())) : -1;
}

void GameSettingsState::chooseSystem(int index)
{
    const QStringList names = systemNames();
    if (!m_game || index < 0 || index >= names.size() || names.at(index) == m_game->console())
        return;
    m_library.setConsole(m_game, names.at(index));
    emit updated();
}

QVariantList GameSettingsState::emulatorOptions() const
{
    if (!m_game)
        return {};
    // The system id may be empty for an unknown console, so the console's name is passed along
    // with it.
    QVariantList options = EmulatorSetup::instance()->optionsFor(systemId(), m_game->console());
    // The program picked by hand is offered only while no emulator is set, and it comes last. With
    // the path "/opt/emu/run" the entry has the id "program" and the name "run".
    if (m_game->emulator().isEmpty() && !m_game->executablePath().isEmpty()) {
        options.append(QVariantMap{{QStringLiteral("id"), pickedProgram},
                                   {QStringLiteral("name"), QFileInfo(m_game->executablePath()).fileName()}});
    }
    return options;
}

int GameSettingsState::emulatorIndex() const
{
    if (!m_game)
        return -1;
    const QVariantList options = emulatorOptions();
    // An emulator set by id wins over a picked program. With neither, the empty id is looked for,
    // which chooseEmulator() treats as the system's choice.
    const QString id = !m_game->emulator().isEmpty() ? m_game->emulator()
        : !m_game->executablePath().isEmpty()         ? pickedProgram
                                                      : QString();
    for (int i = 0; i < options.size(); ++i) {
        if (options.at(i).toMap().value(QStringLiteral("id")).toString() == id)
            return i;
    }
    // An id that is not among the options, such as an emulator no longer offered, shows the first
    // entry.
    return 0;
}

void GameSettingsState::chooseEmulator(int index)
{
    const QVariantList options = emulatorOptions();
    if (!m_game || index < 0 || index >= options.size() || index == emulatorIndex())
        return;
    const QString id = options.at(index).toMap().value(QStringLiteral("id")).toString();
    // This entry only stands for the program the game already has, so there is nothing to write.
    if (id == pickedProgram)
        return;
    // The system's choice: a program once picked by hand no longer stands in its way.
    if (id.isEmpty())
        m_game->setExecutablePath({});
    // For an empty id the path was cleared first: otherwise emulatorIndex() would find no emulator
    // but still a path, and answer with the picked program again.
    changeLaunch([&](Game::Launch &launch) { launch.emulator = id; });
}

QString GameSettingsState::romText() const
{
    if (!m_game || m_game->romPath().isEmpty())
        return tr("No ROM chosen");
    return tr("ROM: %1").arg(QFileInfo(m_game->romPath()).fileName());
}

void GameSettingsState::changeRom()
{
    FilePickers::pickFileRemembering({}, this, [this](const QString &path) {
        changeLaunch([&](Game::Launch &launch) { launch.romPath = path; });
    });
}

void GameSettingsState::changeRomFolder()
{
    FilePickers::pickDirectoryRemembering(this, [this](const QString &folder) {
        // A folder goes into the same field as a ROM file and replaces it; romText() then shows
        // the folder's own name, "Disc" for "/roms/Disc".
        changeLaunch([&](Game::Launch &launch) { launch.romPath = folder; });
    }, tr("Select the game's folder"));
}

QString GameSettingsState::programText() const
{
    if (!m_game || m_game->executablePath().isEmpty())
        return tr("No program chosen");
    return tr("Program: %1").arg(QFileInfo(m_game->executablePath()).fileName());
}

QString GameSettingsState::workingFolderText() const
{
    if (!m_game)
        return {};
    if (m_game->workingFolder().isEmpty())
        return tr("Working folder: the program's own");
    return tr("Working folder: %1").arg(QDir::toNativeSeparators(m_game->workingFolder()));
}

void GameSettingsState::changeWorkingFolder()
{
    FilePickers::pickDirectoryRemembering(this, [this](const QString &folder) {
        changeLaunch([&](Game::Launch &launch) { launch.workingFolder = folder; });
    }, tr("Select the working folder"));
}

bool GameSettingsState::needsCompatibilityTool() const
{
#ifdef Q_OS_WIN
    return false;
#else
    // Only the ending of the path is looked at, in either case, so "Setup.EXE" counts and a native
    // program without that ending does not.
    return m_game && m_game->type() == GameType::pc
        && m_game->executablePath().endsWith(QLatin1StringView(".exe"), Qt::CaseInsensitive);
#endif
}

QVariantList GameSettingsState::toolOptions() const
{
    return EmulatorSetup::instance()->toolOptions();
}

int GameSettingsState::toolIndex() const
{
    if (!m_game)
        return 0;
    const QVariantList options = toolOptions();
    // Starts at 1 because entry 0 is the answer anyway when nothing else matches, including for a
    // tool that is no longer listed.
    for (int i = 1; i < options.size(); ++i) {
        if (options.at(i).toMap().value(QStringLiteral("id")).toString() == m_game->compatibilityTool())
            return i;
    }
    return 0;
}

void GameSettingsState::chooseTool(int index)
{
    const QVariantList options = toolOptions();
    if (!m_game || index < 0 || index >= options.size())
        return;
    // The id is read from a list built in this call, so the index must come from the list as it
    // stands now; one outside it is ignored above.
    const QString id = options.at(index).toMap().value(QStringLiteral("id")).toString();
    changeLaunch([&](Game::Launch &launch) { launch.compatibilityTool = id; });
}
