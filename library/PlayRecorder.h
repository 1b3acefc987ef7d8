#pragma once

#include "model/Game.h"

class Library;

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

// Counts the play time of the running game. A run lasts from start() to finish() (the program
// quitting finishes it too); a run shorter than the minimum is not counted. While a run lasts, a
// record of it is kept in the store and refreshed every refreshMs, so a run the program could not
// finish (killed, power lost) is counted at the next start up to its last refresh.
class PlayRecorder : public QObject
{
    Q_OBJECT

public:
    static constexpr int defaultRefreshMs = 60000;
    static constexpr qint64 defaultMinimumRunMs = 10000;  // shorter runs are crashes or misclicks
    struct Timing {
        int refreshMs = defaultRefreshMs;
        qint64 minimumRunMs = defaultMinimumRunMs;
    };

    explicit PlayRecorder(Library &library, QObject *parent = nullptr);
    ~PlayRecorder() override;  // finishes a run still going while the store is open

    void setTiming(Timing timing) { m_timing = timing; }
    bool isRecording() const { return m_game != nullptr; }

    // The game started running now; a run still going is finished first.
    void start(Game *game);
    // The run ended now: counted into the game and stored when long enough. Nothing while no run.
    void finish();

    // At start-up: counts a run that an earlier start of the program left unfinished, up to its
    // last refresh, and forgets its record. Counting it twice is impossible: the record holds the
    // game's play time from before the run, and a game whose play time differs has it already.
    static void settleInterruptedRun(Library &library, qint64 minimumRunMs = defaultMinimumRunMs);

signals:
    void runCounted(Game *game, qint64 seconds);

private:
    // The record: the game's identity, its play time before the run, and the run's start and last
    // refresh in milliseconds since the epoch.
    void writeRecord(qint64 refreshedMs);

    Library &m_library;
    Timing m_timing;
    QPointer<Game> m_game;
    qint64 m_playedBefore = 0;
    qint64 m_startedMs = 0;
    QElapsedTimer m_clock;
    QTimer m_refresh;
};
