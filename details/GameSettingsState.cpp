/*
 * Holds the state of the game settings dialog: the game, the title being typed and whether it is
 * open. showEditSettings() fills in the title and opens it, save() writes the title to the game
 * and closes it, and dismiss() just closes it. Covers and the executable bypass that cycle: they
 * are applied and stored as soon as they are chosen, so dismissing does not undo them.
 */
#include "GameSettingsState.h"

#include "DataService.h"
#include "FilePickers.h"
#include "QueloAudio.h"

GameSettingsState::GameSettingsState(QObject *parent)
    : QObject(parent)
{
}

void GameSettingsState::setGame(Game *game)
{
    if (game == m_game)
        return;
    if (m_game)
        disconnect(m_game, nullptr, this, nullptr);
    m_game = game;
    if (m_game)
        connect(m_game, &Game::titleChanged, this, &GameSettingsState::coverSearchTitleChanged);
    emit gameChanged();
    emit coverSearchTitleChanged();
}

void GameSettingsState::setPendingTitle(const QString &title)
{
    if (title == m_pendingTitle)
        return;
    m_pendingTitle = title;
    emit pendingTitleChanged();
    emit coverSearchTitleChanged();
}

QString GameSettingsState::coverSearchTitle() const
{
    // Typed text wins over the stored title; if it is only spaces, the game's title is searched
    // for instead.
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
    // Overwrites whatever an earlier dismissed edit left behind, before the dialog shows.
    setPendingTitle(m_game->title());
    setOpen(true);
}

void GameSettingsState::applyServiceCover(const QString &address)
{
    if (!m_game)
        return;
    m_game->setImage(address, false);
    DataService::saveLibrary();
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
    // The game is checked again because the picker answers later, when it may have been unset. An
    // empty path leaves the cover as it was.
    if (!m_game || path.isEmpty())
        return;
    m_game->setImage(path, true);
    DataService::saveLibrary();
    emit updated();
}

void GameSettingsState::applyExecutable(const QString &path)
{
    if (!m_game || path.isEmpty())
        return;
    m_game->setExecutablePath(path);
    DataService::saveLibrary();
}

void GameSettingsState::save()
{
    // A second save() after closing therefore writes nothing and emits no further updated().
    if (!m_isOpen)
        return;
    if (m_game) {
        m_game->setTitle(m_pendingTitle);
        DataService::saveLibrary();
        emit updated();
    }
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
