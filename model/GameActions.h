#pragma once

#include "model/Game.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// What pages, cards, menus and dialogs ask of the screen for a game: select, hover, open, launch and
// confirm a removal. Changes of the library itself go to its owner (Library). The main screen
// implements it; screens hold this interface, never the main screen's class, so they can sit below it.
class GameActions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Implemented by the main screen")
    Q_PROPERTY(Game *failedGame READ failedGame NOTIFY failedGameChanged)

public:
    using QObject::QObject;

    // The game whose last start ended at once with an error: its details offer the output log.
    virtual Game *failedGame() const { return nullptr; }

    // A click on a card: selects the game, or plays it at once with quick launch on.
    Q_INVOKABLE virtual void handleGameSelection(Game *game) = 0;
    // The pointer is over a game's card (null: over none).
    Q_INVOKABLE virtual void handleGameHover(Game *game) = 0;
    Q_INVOKABLE virtual void openDetails(Game *game) = 0;
    // Closes what covers the page and starts the game behind the curtain.
    Q_INVOKABLE virtual void launchGame(Game *game) = 0;
    // Asks first; the game leaves the library only when the user agrees.
    Q_INVOKABLE virtual void confirmRemoveGame(Game *game) = 0;

signals:
    void failedGameChanged();

public:
    // The words and icon of the action that marks or unmarks the game as a favourite.
    static QString favouriteActionText(const Game *game)
    {
        return game && game->isFavourite() ? tr("Remove from Favourites") : tr("Add to Favourites");
    }
    static QString favouriteActionIcon(const Game *game)
    {
        return game && game->isFavourite() ? QStringLiteral("favorite") : QStringLiteral("favorite_border");
    }
};
