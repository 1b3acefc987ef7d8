#include "shell/RemoveGameConfirmation.h"

#include "model/DataService.h"
#include "model/GameActions.h"

RemoveGameConfirmation::RemoveGameConfirmation(GameActions *actions, QObject *parent)
    : QObject(parent), m_actions(actions)
{
}

QString RemoveGameConfirmation::question() const
{
    return m_game ? questionFor(m_game->title()) : QString();
}

QString RemoveGameConfirmation::questionFor(const QString &title)
{
    return tr("Remove \"%1\" from your library?\nThis won't delete any files on your disk.").arg(title);
}

void RemoveGameConfirmation::ask(Game *game)
{
    setGame(game);
}

void RemoveGameConfirmation::confirm()
{
    Game *game = m_game;
    setGame(nullptr);
    // The game may have left the library while the question was open (a rescan makes new game
    // objects); removing it again would report a removal that did not happen.
    if (game && DataService::library()->indexOfRecord(game) >= 0)
        m_actions->removeGame(game);
}

void RemoveGameConfirmation::dismiss()
{
    setGame(nullptr);
}

void RemoveGameConfirmation::setGame(Game *game)
{
    if (game == m_game)
        return;
    if (m_game)
        disconnect(m_game, nullptr, this, nullptr);
    m_game = game;
    if (game) {
        connect(game, &Game::titleChanged, this, &RemoveGameConfirmation::questionChanged);
        connect(game, &QObject::destroyed, this, [this] {
            emit gameChanged();
            emit questionChanged();
        });
    }
    emit gameChanged();
    emit questionChanged();
}
