#pragma once

#include "Game.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The texts of the detail panel that follow the game's play: its play time and when it was last
// played, told relative to the shell's clock.
class GameDetailState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Game *game READ game WRITE setGame NOTIFY gameChanged)
    Q_PROPERTY(QDateTime now READ now WRITE setNow NOTIFY nowChanged)
    Q_PROPERTY(QString playtimeText READ playtimeText NOTIFY playTextsChanged)
    Q_PROPERTY(QString lastPlayedText READ lastPlayedText NOTIFY playTextsChanged)

public:
    using QObject::QObject;

    Game *game() const { return m_game; }
    void setGame(Game *game);
    QDateTime now() const { return m_now; }
    void setNow(const QDateTime &now);

    QString playtimeText() const;  // "<playtime> played"
    // "Last played" and the day relative to now; empty for a game never played.
    QString lastPlayedText() const;
    // "today", "yesterday", "N days ago" within a week, then the date ("14 December 2026").
    static QString relativeDay(QDate day, QDate today);

signals:
    void gameChanged();
    void nowChanged();
    void playTextsChanged();

private:
    QPointer<Game> m_game;
    QDateTime m_now = QDateTime::currentDateTime();
};
