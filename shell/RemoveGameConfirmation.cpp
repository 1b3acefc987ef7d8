/*
 * Keeps at most one game as the subject of an open question, and the question counts as open
 * exactly while that game is set. Asking, confirming and dismissing all go through setGame, which
 * moves the signal connections and tells QML.
 */
#include "shell/RemoveGameConfirmation.h"

#include "model/Library.h"
#include "platform/QueloAudio.h"

RemoveGameConfirmation::RemoveGameConfirmation(Library &library, QObject *parent)
    : QObject(parent), m_library(library)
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
    // Keep the pointer first: setGame clears m_game.
    Game *game = m_game;
    setGame(nullptr);
    // The game may have left the library while the question was open (a rescan makes new game
    // objects): the library then removes nothing and reports nothing.
    if (game && m_library.games()->indexOfRecord(game) >= 0) {
        QueloAudio::playClick();
        m_library.removeGame(game);
    }
}

void RemoveGameConfirmation::dismiss()
{
    setGame(nullptr);
}

void RemoveGameConfirmation::setGame(Game *game)
{
    if (game == m_game)
        return;
    // Without this, a game asked about earlier would keep emitting into this object.
    if (m_game)
        disconnect(m_game, nullptr, this, nullptr);
    m_game = game;
    if (game) {
        connect(game, &Game::titleChanged, this, &RemoveGameConfirmation::questionChanged);
        // QPointer is already null when destroyed arrives, so listeners read a closed question.
        connect(game, &QObject::destroyed, this, [this] {
            emit gameChanged();
            emit questionChanged();
        });
    }
    emit gameChanged();
    emit questionChanged();
}
