#include "shell/GameContextMenuState.h"

#include "model/GameActions.h"
#include "model/Library.h"
#include "shell/MenuPlacement.h"
#include "platform/QueloAudio.h"

GameContextMenuState::GameContextMenuState(GameActions *actions, Library &library, QObject *parent)
    : QObject(parent), m_actions(actions), m_library(library)
{
}

void GameContextMenuState::setMenuSize(QSizeF size)
{
    if (size == m_menuSize)
        return;
    m_menuSize = size;
    emit positionChanged();
}

void GameContextMenuState::setWindowSize(QSizeF size)
{
    if (size == m_windowSize)
        return;
    m_windowSize = size;
    emit positionChanged();
}

QPointF GameContextMenuState::position() const
{
    return MenuPlacement::placeInside(m_pointer, m_menuSize, m_windowSize);
}

QString GameContextMenuState::favouriteText() const
{
    return GameActions::favouriteActionText(m_game);
}

QString GameContextMenuState::favouriteIcon() const
{
    return GameActions::favouriteActionIcon(m_game);
}

void GameContextMenuState::showGameContextMenu(Game *game, QPointF pointer)
{
    if (!game)
        return;
    QueloAudio::playClick();
    if (m_game)
        disconnect(m_game, nullptr, this, nullptr);
    m_game = game;
    connect(game, &QObject::destroyed, this, &GameContextMenuState::close);
    connect(game, &Game::favouriteChanged, this, &GameContextMenuState::favouriteChanged);
    m_pointer = pointer;
    emit gameChanged();
    emit favouriteChanged();
    emit positionChanged();
    if (!m_isOpen) {
        m_isOpen = true;
        emit isOpenChanged();
    }
}

void GameContextMenuState::choose(const QString &value)
{
    Game *game = m_game;
    close();
    if (!game)
        return;
    if (value == QLatin1String("play"))
        m_actions->launchGame(game);
    else if (value == QLatin1String("details"))
        m_actions->openDetails(game);
    else if (value == QLatin1String("favourite"))
        m_library.toggleFavourite(game);
    else if (value == QLatin1String("remove"))
        m_actions->confirmRemoveGame(game);
}

void GameContextMenuState::dismiss()
{
    close();
}

void GameContextMenuState::close()
{
    if (!m_isOpen)
        return;
    m_isOpen = false;
    emit isOpenChanged();
}
