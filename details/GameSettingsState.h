#pragma once

#include "model/Game.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <functional>
#include <QtQml/qqmlregistration.h>

class Library;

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
    // How the game starts: for an emulated game its system, emulator and ROM; for a PC game its
    // program, working folder and (a Windows program on Linux) compatibility tool; for both extra
    // arguments, applied by Save like the title.
    Q_PROPERTY(bool isEmulated READ isEmulated NOTIFY launchChanged)
    Q_PROPERTY(QStringList systemNames READ systemNames NOTIFY launchChanged)
    Q_PROPERTY(int systemIndex READ systemIndex NOTIFY launchChanged)
    Q_PROPERTY(QVariantList emulatorOptions READ emulatorOptions NOTIFY launchChanged)
    Q_PROPERTY(int emulatorIndex READ emulatorIndex NOTIFY launchChanged)
    Q_PROPERTY(QString romText READ romText NOTIFY launchChanged)
    Q_PROPERTY(QString programText READ programText NOTIFY launchChanged)
    Q_PROPERTY(QString workingFolderText READ workingFolderText NOTIFY launchChanged)
    Q_PROPERTY(bool needsCompatibilityTool READ needsCompatibilityTool NOTIFY launchChanged)
    Q_PROPERTY(QVariantList toolOptions READ toolOptions NOTIFY launchChanged)
    Q_PROPERTY(int toolIndex READ toolIndex NOTIFY launchChanged)
    Q_PROPERTY(QString pendingArguments READ pendingArguments WRITE setPendingArguments NOTIFY pendingArgumentsChanged)

public:
    explicit GameSettingsState(QObject *parent = nullptr);  // over the program's library
    explicit GameSettingsState(Library &library, QObject *parent = nullptr);

    Game *game() const { return m_game; }
    void setGame(Game *game);
    bool isOpen() const { return m_isOpen; }
    QString pendingTitle() const { return m_pendingTitle; }
    void setPendingTitle(const QString &title);
    // What the cover search looks for: the typed title trimmed, or the stored title when blank.
    QString coverSearchTitle() const;

    bool isEmulated() const;
    QStringList systemNames() const;
    int systemIndex() const;
    QVariantList emulatorOptions() const;
    int emulatorIndex() const;
    QString romText() const;
    QString programText() const;
    QString workingFolderText() const;
    bool needsCompatibilityTool() const;
    QVariantList toolOptions() const;
    int toolIndex() const;
    QString pendingArguments() const { return m_pendingArguments; }
    void setPendingArguments(const QString &arguments);

    // Each of these changes the game and stores it at once.
    Q_INVOKABLE void chooseSystem(int index);
    Q_INVOKABLE void chooseEmulator(int index);
    Q_INVOKABLE void changeRom();
    Q_INVOKABLE void changeRomFolder();
    Q_INVOKABLE void changeWorkingFolder();
    Q_INVOKABLE void chooseTool(int index);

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
    void launchChanged();
    void pendingArgumentsChanged();
    // The game's title or cover changed; the store already has it.
    void updated();

private:
    void applyLocalCover(const QString &path);
    void applyExecutable(const QString &path);
    void setOpen(bool open);
    void changeLaunch(const std::function<void(Game::Launch &)> &apply);
    QString systemId() const;

    Library &m_library;
    QPointer<Game> m_game;
    bool m_isOpen = false;
    QString m_pendingTitle;
    QString m_pendingArguments;
};
