#pragma once

#include "model/Game.h"
#include "model/GameActions.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class Library;

// The parts of the detail panel that follow the game's play and mark: its play time, when it was
// last played (told relative to the shell's clock), and the favourite button.
class GameDetailState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Game *game READ game WRITE setGame NOTIFY gameChanged)
    Q_PROPERTY(QDateTime now READ now WRITE setNow NOTIFY nowChanged)
    Q_PROPERTY(QString playtimeText READ playtimeText NOTIFY playTextsChanged)
    Q_PROPERTY(QString lastPlayedText READ lastPlayedText NOTIFY playTextsChanged)
    Q_PROPERTY(GameActions *gameActions READ gameActions WRITE setGameActions NOTIFY gameActionsChanged)
    Q_PROPERTY(QString favouriteText READ favouriteText NOTIFY favouriteChanged)
    Q_PROPERTY(QString favouriteIcon READ favouriteIcon NOTIFY favouriteChanged)
    Q_PROPERTY(bool offersOutputLog READ offersOutputLog NOTIFY offersOutputLogChanged)

public:
    explicit GameDetailState(QObject *parent = nullptr);  // over the program's library
    explicit GameDetailState(Library &library, QObject *parent = nullptr);

    Game *game() const { return m_game; }
    void setGame(Game *game);
    QDateTime now() const { return m_now; }
    void setNow(const QDateTime &now);

    QString playtimeText() const;  // "<playtime> played"
    // "Last played" and the day relative to now; empty for a game never played.
    QString lastPlayedText() const;
    // "today", "yesterday", "N days ago" within a week, then the date ("14 December 2026").
    static QString relativeDay(QDate day, QDate today);
    GameActions *gameActions() const { return m_gameActions; }
    void setGameActions(GameActions *actions);
    QString favouriteText() const { return GameActions::favouriteActionText(m_game); }
    QString favouriteIcon() const { return GameActions::favouriteActionIcon(m_game); }
    // The favourite button: marks or unmarks the game.
    Q_INVOKABLE void toggleFavourite();
    // The game's last start ended at once with an error: the game output log tells why.
    bool offersOutputLog() const;
    // Opens the game output log in the desktop's viewer for text files.
    Q_INVOKABLE void openOutputLog();

signals:
    void gameChanged();
    void nowChanged();
    void playTextsChanged();
    void gameActionsChanged();
    void favouriteChanged();
    void offersOutputLogChanged();

private:
    QPointer<Game> m_game;
    Library &m_library;
    QPointer<GameActions> m_gameActions;
    QDateTime m_now = QDateTime::currentDateTime();
};
