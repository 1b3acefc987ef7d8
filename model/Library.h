#pragma once

#include "model/Game.h"
#include "model/ParsedList.h"
#include "model/RecordLists.h"

#include <QDateTime>
#include <QFuture>
#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>
#include <optional>

class QQmlEngine;
class QJSEngine;

// The game library: the one owner of the list of games, kept in the store under "myLibrary". Every
// change of the list or of a game's stored fields is made here and saved with it; the write runs in
// the background, and one that fails is told by the store's save notice
// (DataService::takeSaveNotice), as is its later success.
class Library : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(GameListModel *games READ games CONSTANT)

public:
    // Covers found on the web one after another are saved together, within this time of the first.
    static constexpr int foundCoversSavedWithinMs = 2000;

    explicit Library(QObject *parent = nullptr);
    ~Library() override;  // a read still going is finished first

    // The engine's singleton is the library the program's assembly made (see app/Program).
    static Library *create(QQmlEngine *, QJSEngine *);
    static void setAssembled(Library *library);
    // The same library, for the screen states that QML makes without arguments.
    static Library *assembled();

    GameListModel *games() const { return m_games; }

    // The store in that folder is being opened: the list is empty, and its stored form is read and
    // parsed on a worker while the caller goes on (nothing is set in a store before completeLoad(),
    // so the file is the stored value). completeLoad() takes it in.
    void beginLoad(const QString &storeFolder);
    void completeLoad();
    // Reads the list again from the store (a rescan): every game object is replaced.
    Q_INVOKABLE void reload();

    // Puts a new game at the front of the list; takes ownership.
    Q_INVOKABLE void addGame(Game *game);
    // Puts new games at the front, in their order, in one change and one save; takes ownership.
    void addGames(const QList<Game *> &games);
    // False when the game is not (or no longer) in the library: nothing happens then.
    Q_INVOKABLE bool removeGame(Game *game);
    // The games in place of the whole list; takes ownership.
    void replaceAll(const QList<Game *> &games);
    Q_INVOKABLE void setFavourite(Game *game, bool favourite);
    Q_INVOKABLE void toggleFavourite(Game *game);
    void setCover(Game *game, const QString &imagePath, bool isCustomImage);
    // A cover found on the web (not chosen by the user): saved within foundCoversSavedWithinMs,
    // with the other covers found meanwhile.
    void setFoundCover(Game *game, const QString &address);
    // Saves at once what waits to be saved (found covers).
    void saveWaiting();
    void rename(Game *game, const QString &title);
    void setExecutable(Game *game, const QString &path);
    void setLaunch(Game *game, const Game::Launch &launch);
    void setConsole(Game *game, const QString &console);
    // A run of the game, counted into its play time.
    void recordPlay(Game *game, qint64 seconds, const QDateTime &endedAt);
    // What a game's source tells of a game the library has: the play time it keeps (see
    // Game::takeHistory) and, for a game stored as not installed, where it is installed now.
    struct SourceNews {
        Game *game;
        qint64 minutes;
        QDateTime lastPlayed;
        std::optional<Game::Installed> installed;
    };
    // All of it in one save; the number of games that changed.
    int updateFromSource(const QList<SourceNews> &news);

signals:
    void gameAdded(Game *game);
    void gamesAdded(const QList<Game *> &games);
    // The game left the list; the object is deleted later.
    void gameRemoved(Game *game);
    // Every game object was replaced (read again, or a new list).
    void replaced();

private:
    void save();
    void take(ParsedList<Game> parsed);

    GameListModel *m_games;
    QFuture<std::optional<ParsedList<Game>>> m_pending;
    QTimer m_foundCoversSave;
};
