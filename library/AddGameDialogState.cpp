#include "library/AddGameDialogState.h"

#include "model/ConsoleNames.h"
#include "model/DataService.h"
#include "kit/FilePickers.h"
#include "model/Game.h"
#include "model/PlaceholderCover.h"
#include "platform/QueloAudio.h"

#include <QFileInfo>

AddGameDialogState::AddGameDialogState(QObject *parent) : AddGameDialogState(*Library::assembled(), parent) {}

AddGameDialogState::AddGameDialogState(Library &library, QObject *parent)
    : QObject(parent), m_library(library)
{
}

QString AddGameDialogState::executableButtonText() const
{
    return isEmulation() ? tr("Select Emulator (.exe/.app)") : tr("Select Game File (.exe/.app)");
}

QString AddGameDialogState::selectedText(const QString &path)
{
    return path.isEmpty() ? QString() : tr("Selected: %1").arg(QFileInfo(path).fileName());
}

void AddGameDialogState::setTitle(const QString &title)
{
    if (m_title == title)
        return;
    m_title = title;
    emit changed();
}

void AddGameDialogState::setConsoleText(const QString &text)
{
    if (m_consoleText == text)
        return;
    m_consoleText = text;
    if (m_executablePath.isEmpty()) {
        if (const auto emulator = DataService::settings()->emulatorFor(normalizeConsoleName(text)))
            m_executablePath = *emulator;
    }
    emit changed();
}

void AddGameDialogState::setCoverAddress(const QString &address)
{
    if (m_coverAddress == address)
        return;
    m_coverAddress = address;
    emit changed();
}

void AddGameDialogState::reset()
{
    m_type = GameType::pc;
    m_title.clear();
    m_consoleText = QStringLiteral("PC");
    m_executablePath.clear();
    m_romPath.clear();
    m_coverAddress.clear();
    emit changed();
}

void AddGameDialogState::chooseType(GameTypes::GameType type)
{
    QueloAudio::playClick();
    m_type = type;
    m_consoleText = type == GameType::pc ? QStringLiteral("PC") : QString();
    emit changed();
}

void AddGameDialogState::takePick(QString &target, const QString &path, bool mayPrefill)
{
    target = path;
    const bool prefill = mayPrefill && m_title.isEmpty();
    if (prefill)
        m_title = prettifyTitle(path);
    emit changed();
    if (prefill)
        emit titlePrefilled();
}

void AddGameDialogState::pickExecutable()
{
    FilePickers::pickFileRemembering({FilePickers::FileType::custom, {QStringLiteral("exe")}, {}}, this, [this](const QString &path) {
        takePick(m_executablePath, path, m_type == GameType::pc);
    });
}

void AddGameDialogState::pickRom()
{
    FilePickers::pickFileRemembering({}, this, [this](const QString &path) { takePick(m_romPath, path, true); });
}

void AddGameDialogState::pickRomFolder()
{
    FilePickers::pickDirectoryRemembering(this, [this](const QString &folder) { takePick(m_romPath, folder, true); });
}

bool AddGameDialogState::confirm()
{
    const bool emulated = m_type == GameType::emulation;
    // An emulated game may leave the emulator to its system's choice, but needs its ROM then.
    const bool startable = !m_executablePath.isEmpty() || (emulated && !m_romPath.isEmpty());
    if (m_title.isEmpty() || !startable)
        return false;
    const QString console = emulated ? normalizeConsoleName(m_consoleText) : QStringLiteral("PC");
    if (emulated && !m_executablePath.isEmpty())
        DataService::settings()->setEmulator(console, m_executablePath);

    Game::Fields fields;
    fields.title = m_title;
    fields.console = console;
    fields.imagePath = m_coverAddress.isEmpty() ? PlaceholderCover::forTitle(m_title) : m_coverAddress;
    if (!emulated)
        fields.description = QStringLiteral("A local PC Game.");
    else if (m_executablePath.isEmpty())
        fields.description = QStringLiteral("An Emulated Game.");
    else
        fields.description = QStringLiteral("An Emulated Game.\nEmulator: ") + m_executablePath;
    fields.executablePath = m_executablePath;
    fields.romPath = m_romPath;
    fields.type = m_type;
    fields.tags = {console, QStringLiteral("Manual Add")};
    m_library.addGame(new Game(fields));
    return true;
}
