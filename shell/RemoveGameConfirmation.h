#pragma once

#include "model/Game.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class Library;

// The question asked before a game leaves the library from its context menu. Only the library
// entry is removed; no file on disk is touched.
class RemoveGameConfirmation : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the shell")
    Q_PROPERTY(Game *game READ game NOTIFY gameChanged)
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY gameChanged)
    Q_PROPERTY(QString question READ question NOTIFY questionChanged)

public:
    // Owned by the main screen; the game is removed from that library.
    RemoveGameConfirmation(Library &library, QObject *parent);

    Game *game() const { return m_game; }
    bool isOpen() const { return m_game != nullptr; }
    QString question() const;
    static QString questionFor(const QString &title);

    // Opens the question for the game.
    void ask(Game *game);
    // "Remove": closes the question, then removes the game from the library.
    Q_INVOKABLE void confirm();
    // "Cancel", a click beside the question or Escape: nothing is removed.
    Q_INVOKABLE void dismiss();

signals:
    void gameChanged();
    void questionChanged();

private:
    void setGame(Game *game);

    Library &m_library;
    QPointer<Game> m_game;
};
