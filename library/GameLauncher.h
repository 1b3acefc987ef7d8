#pragma once

#include "model/Game.h"
#include "library/PlayRecorder.h"
#include "library/StoreGameWatch.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

class ChildProcess;
namespace LaunchPlan {
struct Command;
}

// Starts a game and follows it until it ends or the player returns. A game added by hand is a
// child process: idle (no running game) -> launching (running game, no child yet) -> running
// (child started); a missing path or a start failure goes back to idle, and so do the child's end
// and exitGame(). A store game is started by handing its address to its store client, and is then
// followed through the processes running from its install folder (StoreGameWatch): it goes back
// to idle when they end, when none appears in time, or on exitGame(), which ends nothing of it.
// The play time of a run is counted from the child's start, or from the store game's first sight,
// to the return to idle (PlayRecorder). The shell owns one and shows its running game and status
// texts.
class GameLauncher : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Game *runningGame READ runningGame NOTIFY runningGameChanged)
    Q_PROPERTY(Game *failedGame READ failedGame NOTIFY failedGameChanged)

public:
    // The game output log keeps the newest output up to this size.
    static constexpr qint64 defaultOutputLogLimit = 8 * 1024 * 1024;
    // A child that ends with an error this soon after its start did not really run: the player
    // is told why, with the last line of its output. One that ends later ran, and its end is the
    // player's (many games leave with an error code when quit): the status says "Ready.", and
    // only the diagnostic log tells how it ended.
    static constexpr qint64 defaultEarlyEndMs = 5000;

    // Play time is counted into the library.
    explicit GameLauncher(Library &library, QObject *parent = nullptr);
    ~GameLauncher() override;

    Game *runningGame() const { return m_runningGame; }
    // The game whose last start ended early with an error; the game output log tells why. Cleared
    // when another child starts (its output replaces the log).
    Game *failedGame() const { return m_failedGame; }
    bool hasProcess() const { return m_process != nullptr; }
    // A store game is being followed: its store client was asked to start it.
    bool isFollowingStoreGame() const { return m_watch != nullptr; }
    bool hasSeenStoreGame() const { return m_watch && m_watch->hasSeenGame(); }
    void setStoreGameTiming(StoreGameWatch::Timing timing) { m_storeTiming = timing; }
    void setPlayTiming(PlayRecorder::Timing timing) { m_recorder.setTiming(timing); }
    const PlayRecorder &playRecorder() const { return m_recorder; }

    // Plays the click, shows the game as running and starts it; returns before the child has
    // started. A game that is not installed is handed to its store client to install, and
    // nothing runs. The status texts arrive through statusChanged.
    void launchGame(Game *game);
    // Plays the click, ends the child if one is held, stops following a store game (which keeps
    // running) and clears the running game.
    void exitGame();
    // Tests use a small limit to see the log cut down quickly.
    void setOutputLogLimit(qint64 bytes) { m_outputLogLimit = bytes; }
    // Tests use a short time to see a late end without waiting seconds.
    void setEarlyEndMs(qint64 ms) { m_earlyEndMs = ms; }

signals:
    void runningGameChanged();
    void failedGameChanged();
    void statusChanged(const QString &text);

private:
    void setRunningGame(Game *game);
    // Works out the command and starts it, or tells why it cannot start. An emulator found
    // before and gone now is looked for again once, then the plan is made anew.
    void planAndStart(Game *game, bool mayLookAgain);
    void waitForEmulators(Game *game, bool mayLookAgain);
    void stopWaitingForEmulators();
    void startChild(Game *game, const LaunchPlan::Command &command);
    void childEnded(Game *game, int exitCode, bool crashed);
    void setFailedGame(Game *game);
    void startThroughClient(Game *game);
    // The store client is handed the address that installs the game; nothing is followed or
    // counted, and a game running meanwhile stays the running one.
    void installThroughClient(Game *game);
    void letGoOfGame();
    void abandonLaunch(const QString &status);

    QPointer<Game> m_runningGame;
    ChildProcess *m_process = nullptr;  // owned; see ChildProcess for what happens on destruction
    StoreGameWatch *m_watch = nullptr;  // owned
    StoreGameWatch::Timing m_storeTiming;
    PlayRecorder m_recorder;
    qint64 m_outputLogLimit = defaultOutputLogLimit;
    qint64 m_earlyEndMs = defaultEarlyEndMs;
    QMetaObject::Connection m_emulatorsWait;
    QElapsedTimer m_sinceStart;
    QString m_childName;
    QPointer<Game> m_failedGame;
};
