#pragma once

#include "model/Game.h"

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

class GameActions;
class Library;

// The pop-up menu of a game (a secondary click on its card): where it stands, which game it is
// for, and what each of its choices does.
class GameContextMenuState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the shell")
    Q_PROPERTY(Game *game READ game NOTIFY gameChanged)
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY isOpenChanged)
    Q_PROPERTY(QSizeF menuSize READ menuSize WRITE setMenuSize NOTIFY positionChanged)
    Q_PROPERTY(QSizeF windowSize READ windowSize WRITE setWindowSize NOTIFY positionChanged)
    Q_PROPERTY(QPointF position READ position NOTIFY positionChanged)
    Q_PROPERTY(QString favouriteText READ favouriteText NOTIFY favouriteChanged)
    Q_PROPERTY(QString favouriteIcon READ favouriteIcon NOTIFY favouriteChanged)

public:
    // Owned by the main screen; its choices are carried out by the game actions and the library.
    GameContextMenuState(GameActions *actions, Library &library, QObject *parent);

    Game *game() const { return m_game; }
    bool isOpen() const { return m_isOpen; }
    QSizeF menuSize() const { return m_menuSize; }
    void setMenuSize(QSizeF size);
    QSizeF windowSize() const { return m_windowSize; }
    void setWindowSize(QSizeF size);
    // The menu's top-left corner: at the pointer, kept inside the window.
    QPointF position() const;
    // "Add to Favourites" or "Remove from Favourites", as the game is marked now.
    QString favouriteText() const;
    QString favouriteIcon() const;

    // Plays the click and opens the menu for the game at the pointer (window coordinates).
    Q_INVOKABLE void showGameContextMenu(Game *game, QPointF pointer);
    // "play", "details", "favourite" or "remove": closes the menu and acts on its game.
    Q_INVOKABLE void choose(const QString &value);
    // Closed by a click elsewhere or Escape: nothing happens.
    Q_INVOKABLE void dismiss();

signals:
    void gameChanged();
    void isOpenChanged();
    void positionChanged();
    void favouriteChanged();

private:
    void close();

    GameActions *m_actions;
    Library &m_library;
    QPointer<Game> m_game;
    bool m_isOpen = false;
    QPointF m_pointer;
    QSizeF m_menuSize;
    QSizeF m_windowSize;
};
