#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class ProcessFinder;

// Follows a game that its store client started: the client hands the game over and may end at
// once, so the game counts as running while a process runs a program from inside its install
// folder. The folder's processes are looked at every pollMs; the game has startGraceMs from the
// start of the watch to appear. A folder that is not one game's own (the root, a home folder, a
// launcher's library) is not followed: the game then counts as not seen.
class StoreGameWatch : public QObject
{
    Q_OBJECT

public:
    struct Timing {
        int pollMs = 1000;
        int startGraceMs = 60000;
    };

    StoreGameWatch(const QString &installDir, Timing timing, const ProcessFinder &finder, QObject *parent = nullptr);

    bool hasSeenGame() const { return m_seen; }

signals:
    void appeared();
    // The game ended, or it did not appear in time. Emitted once; the watch then stops.
    void ended();

private:
    void look();

    QString m_installDir;
    Timing m_timing;
    const ProcessFinder &m_finder;
    QTimer m_poll;
    QElapsedTimer m_sinceStart;
    bool m_seen = false;
};
