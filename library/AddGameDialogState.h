#pragma once

#include "model/GameType.h"
#include "model/Library.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The add-game dialog's pending game and its rules: the mode switch, the title prefill from a
// picked file, the remembered emulator per console, and building the game on confirm.
class AddGameDialogState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(GameTypes::GameType type READ type NOTIFY changed)
    Q_PROPERTY(bool isEmulation READ isEmulation NOTIFY changed)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY changed)
    Q_PROPERTY(QString consoleText READ consoleText WRITE setConsoleText NOTIFY changed)
    Q_PROPERTY(QString executablePath READ executablePath NOTIFY changed)
    Q_PROPERTY(QString romPath READ romPath NOTIFY changed)
    Q_PROPERTY(QString coverAddress READ coverAddress WRITE setCoverAddress NOTIFY changed)
    Q_PROPERTY(QString executableButtonText READ executableButtonText NOTIFY changed)
    Q_PROPERTY(QString executableSelectedText READ executableSelectedText NOTIFY changed)
    Q_PROPERTY(QString romSelectedText READ romSelectedText NOTIFY changed)
    Q_PROPERTY(bool canFindCover READ canFindCover NOTIFY changed)

public:
    explicit AddGameDialogState(QObject *parent = nullptr);  // into the program's library
    explicit AddGameDialogState(Library &library, QObject *parent = nullptr);

    GameType type() const { return m_type; }
    bool isEmulation() const { return m_type == GameType::emulation; }
    QString title() const { return m_title; }
    QString consoleText() const { return m_consoleText; }
    QString executablePath() const { return m_executablePath; }
    QString romPath() const { return m_romPath; }
    QString coverAddress() const { return m_coverAddress; }
    QString executableButtonText() const;
    QString executableSelectedText() const { return selectedText(m_executablePath); }
    QString romSelectedText() const { return selectedText(m_romPath); }
    bool canFindCover() const { return !m_title.trimmed().isEmpty(); }

    // The title as typed; it is never replaced by a later pick.
    void setTitle(const QString &title);
    // The console name as typed; fills in the emulator remembered for it while none is chosen.
    void setConsoleText(const QString &text);
    void setCoverAddress(const QString &address);

    // Back to a new PC game with nothing chosen.
    Q_INVOKABLE void reset();
    // The mode switch: plays the click; keeps everything chosen so far but the console text.
    Q_INVOKABLE void chooseType(GameTypes::GameType type);
    // The native dialogs; the answers land in the pending values later.
    Q_INVOKABLE void pickExecutable();
    Q_INVOKABLE void pickRom();
    Q_INVOKABLE void pickRomFolder();
    // "Add Game": with a title and an executable, builds the game, remembers the emulator and
    // hands the game to the library; false (and nothing done) otherwise.
    Q_INVOKABLE bool confirm();

signals:
    void changed();
    // The title was filled in from a picked path (the field puts the caret at its end).
    void titlePrefilled();

private:
    static QString selectedText(const QString &path);
    // A picked path lands in target; an empty title may be filled in from it.
    void takePick(QString &target, const QString &path, bool mayPrefill);

    Library &m_library;
    GameType m_type = GameType::pc;
    QString m_title;
    QString m_consoleText = QStringLiteral("PC");
    QString m_executablePath;
    QString m_romPath;
    QString m_coverAddress;
};
