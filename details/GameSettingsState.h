#pragma once

#include "Game.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The game settings editor: a pending title that the Save button applies, and three buttons that
// change the game at once. Every change to the game is written to the store when it is made, so
// Cancel only drops the pending title.
class GameSettingsState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Game *game READ game WRITE setGame NOTIFY gameChanged)
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY isOpenChanged)
    Q_PROPERTY(QString pendingTitle READ pendingTitle WRITE setPendingTitle NOTIFY pendingTitleChanged)
    Q_PROPERTY(QString coverSearchTitle READ coverSearchTitle NOTIFY coverSearchTitleChanged)

public:
    explicit GameSettingsState(QObject *parent = nullptr);

    Game *game() const { return m_game; }
    void setGame(Game *game);
    bool isOpen() const { return m_isOpen; }
    QString pendingTitle() const { return m_pendingTitle; }
    void setPendingTitle(const QString &title);
    // What the cover search looks for: the typed title trimmed, or the stored title when blank.
    QString coverSearchTitle() const;

    // Plays the click and opens the editor with the game's title as the pending title.
    Q_INVOKABLE void showEditSettings();
    // A cover chosen from the cover-art service.
    Q_INVOKABLE void applyServiceCover(const QString &address);
    // Asks for a picture file; a chosen file becomes the game's own cover.
    Q_INVOKABLE void changeLocalCover();
    // Asks for a program file; a chosen file becomes the game's executable (or emulator).
    Q_INVOKABLE void changeExecutable();
    // Gives the game the pending title exactly as typed and closes the editor.
    Q_INVOKABLE void save();
    // Cancel, a click beside the editor or Escape: the pending title is dropped.
    Q_INVOKABLE void dismiss();

signals:
    void gameChanged();
    void isOpenChanged();
    void pendingTitleChanged();
    void coverSearchTitleChanged();
    // The game's title or cover changed; the store already has it.
    void updated();

private:
    void applyLocalCover(const QString &path);
    void applyExecutable(const QString &path);
    void setOpen(bool open);

    QPointer<Game> m_game;
    bool m_isOpen = false;
    QString m_pendingTitle;
};
