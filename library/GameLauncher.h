#pragma once

#include "Game.h"

#include <QObject>
#include <QPointer>

class ChildProcess;

// Starts a game as a child process and follows it until it ends or the player returns.
// idle (no running game) -> launching (running game, no child yet) -> running (child started);
// a missing path or a start failure goes back to idle, and so do the child's end and exitGame().
// The shell owns one and shows its running game and status texts.
class GameLauncher : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Game *runningGame READ runningGame NOTIFY runningGameChanged)

public:
    explicit GameLauncher(QObject *parent = nullptr);
    ~GameLauncher() override;

    Game *runningGame() const { return m_runningGame; }
    bool hasProcess() const { return m_process != nullptr; }

    // Plays the click, shows the game as running and starts it; returns before the child has
    // started. The status texts arrive through statusChanged.
    void launchGame(Game *game);
    // Plays the click, ends the child if one is held and clears the running game.
    void exitGame();

signals:
    void runningGameChanged();
    void statusChanged(const QString &text);

private:
    void setRunningGame(Game *game);
    void startChild(Game *game, const QString &program, const QStringList &arguments);
    void abandonLaunch(const QString &status);

    QPointer<Game> m_runningGame;
    ChildProcess *m_process = nullptr;  // owned; see ChildProcess for what happens on destruction
};
