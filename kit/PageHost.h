#pragma once

#include "model/ViewMode.h"
#include "model/Game.h"
#include "model/GameActions.h"

#include <QDateTime>
#include <QPointF>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What a page, card or dialog asks of the screen that shows it, besides acting on games: the
// search text and view mode it follows, the clock, closing what covers it, a game's context menu
// and ending the running game. The shell implements it; the screens below the shell hold this
// interface, never the shell's class.
class PageHost : public GameActions
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Implemented by the shell")
    Q_PROPERTY(ViewModes::ViewMode viewMode READ viewMode NOTIFY viewModeChanged)
    Q_PROPERTY(QString searchQuery READ searchQuery NOTIFY searchQueryChanged)
    Q_PROPERTY(QDateTime now READ now NOTIFY nowChanged)

public:
    using GameActions::GameActions;

    virtual ViewModes::ViewMode viewMode() const = 0;
    virtual QString searchQuery() const = 0;
    virtual QDateTime now() const = 0;

    // A click on an empty spot of a page: closes the search field and the control centre.
    Q_INVOKABLE virtual void dismissPopups() = 0;
    // Opens the game's context menu at a point of the window.
    Q_INVOKABLE virtual void showGameContextMenu(Game *game, QPointF windowPosition) = 0;
    // Ends the running game (if it still runs) and drops the curtain.
    Q_INVOKABLE virtual void exitGame() = 0;

signals:
    void viewModeChanged();
    void searchQueryChanged();
    void nowChanged();
};
