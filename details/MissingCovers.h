#pragma once

#include "platform/HttpClient.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class Game;
class Library;
class QQmlEngine;
class QJSEngine;

// "Find Missing Covers": a cover from SteamGridDB for every game of the library that has none (no
// picture, or the placeholder made from its title). A Steam game is looked up by its app id, the
// others (and a Steam game the service does not know by id) by title; the first static grid
// becomes the cover and is fetched into the disk cache, so it shows offline. Polite to the
// service: one request every intervalMs at most, and after a 429 or 503 it waits as long as
// Retry-After asks (or ever longer, from firstBackoffMs) before asking again. The library saves
// the covers found together (Library::setFoundCover), and at the end. One program-wide instance,
// made by the program's assembly and given to QML as a singleton, so the import dialog and the
// library page show the same run.
class MissingCovers : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool running READ running NOTIFY changed)
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed)

public:
    struct Pace {
        int intervalMs = 250;
        int firstBackoffMs = 2000;
        int longestBackoffMs = 60000;
        int longestRetryAfterMs = 300000;
    };
    static constexpr qint64 maxPictureBytes = 32 * 1024 * 1024;
    static constexpr int outcomeShownMs = 8000;  // how long the text of an ended run stays

    explicit MissingCovers(Library &library, QObject *parent = nullptr);
    // The engine's singleton is the one the program's assembly made (see app/Program).
    static MissingCovers *create(QQmlEngine *, QJSEngine *);
    static void setAssembled(MissingCovers *covers);

    void setPace(Pace pace) { m_pace = pace; }
    static bool needsCover(const Game &game);

    bool running() const { return m_run != nullptr; }
    // "Finding covers… 3 of 40" while running, then for a while what the run came to.
    QString statusText() const { return m_statusText; }
    int found() const { return m_found; }

    // Starts a run, unless one is running.
    Q_INVOKABLE void start();
    // Ends the run: the covers found so far are kept and saved.
    Q_INVOKABLE void cancel();

signals:
    void changed();

private:
    enum class Step { steamGame, search, grids, picture };

    void nextGame();
    void ask(Step step, const QUrl &url);
    void send();
    void answered(const HttpClient::Response &response);
    void gameDone();
    void end(const QString &text);
    void showProgress();
    int waitAskedFor(const QByteArray &retryAfter);

    Library &m_library;
    Pace m_pace;
    QObject *m_run = nullptr;  // lives while a run does; requests answer only while it lives
    QList<QPointer<Game>> m_queue;
    QPointer<Game> m_game;
    Step m_step = Step::search;
    QUrl m_url;
    QDeadlineTimer m_nextRequest;
    int m_backoffMs = 0;  // 0 while the service is not busy
    int m_total = 0;
    int m_done = 0;
    int m_found = 0;
    QString m_statusText;
    QTimer m_outcomeShown;
};
