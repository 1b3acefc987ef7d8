#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

class KeyValueStore;
class QQmlEngine;
class QJSEngine;

// The small values of the store (`settings.json`), each under its own key. Every setter saves the
// new value together with the change and signals it; setting a value it already holds neither
// signals nor writes. A save that fails is told through DataService's save notice, like every
// write of the store. A value never set reads as its default (false, empty).
class Settings : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool isDarkMode READ isDarkMode WRITE setDarkMode NOTIFY isDarkModeChanged)
    Q_PROPERTY(bool quickLaunch READ quickLaunch WRITE setQuickLaunch NOTIFY quickLaunchChanged)
    Q_PROPERTY(bool fullScreen READ fullScreen WRITE setFullScreen NOTIFY fullScreenChanged)
    Q_PROPERTY(QString userName READ userName WRITE setUserName NOTIFY userNameChanged)
    Q_PROPERTY(QString profilePic READ profilePic WRITE setProfilePic NOTIFY profilePicChanged)
    Q_PROPERTY(QString lastFolder READ lastFolder WRITE setLastFolder NOTIFY lastFolderChanged)
    // The library's sort order by its stored name; empty when never chosen.
    Q_PROPERTY(QString librarySort READ librarySort WRITE setLibrarySort NOTIFY librarySortChanged)
    // The emulators found on this machine and the user's emulator choices, as the JSON texts that
    // EmulatorSetup reads and writes; empty when never stored.
    Q_PROPERTY(QString foundEmulators READ foundEmulators WRITE setFoundEmulators NOTIFY foundEmulatorsChanged)
    Q_PROPERTY(QString emulatorChoices READ emulatorChoices WRITE setEmulatorChoices NOTIFY emulatorChoicesChanged)
    // The record of the game running now (JSON text, see PlayRecorder); empty while no game runs,
    // and then not stored at all.
    Q_PROPERTY(QString currentRun READ currentRun WRITE setCurrentRun NOTIFY currentRunChanged)

public:
    using EmulatorMap = QList<QPair<QString, QString>>;  // console display name -> emulator, in order

    explicit Settings(QObject *parent);  // not made by QML: the engine takes the program's through create()
    static Settings *create(QQmlEngine *, QJSEngine *);

    bool isDarkMode() const;
    void setDarkMode(bool dark);
    bool quickLaunch() const;
    void setQuickLaunch(bool on);
    bool fullScreen() const;
    void setFullScreen(bool on);
    QString userName() const;
    void setUserName(const QString &name);
    QString profilePic() const;
    void setProfilePic(const QString &path);
    QString lastFolder() const;
    void setLastFolder(const QString &folder);
    QString librarySort() const;
    void setLibrarySort(const QString &sort);
    QString foundEmulators() const;
    void setFoundEmulators(const QString &json);
    QString emulatorChoices() const;
    void setEmulatorChoices(const QString &json);
    QString currentRun() const;
    void setCurrentRun(const QString &record);

    // The emulator the user picked for each console, in the order they were picked. A stored value
    // that is not an object of texts is reported, copied aside and rewritten with what was readable.
    EmulatorMap emulators() const;
    std::optional<QString> emulatorFor(const QString &console) const;
    void setEmulator(const QString &console, const QString &emulatorPath);

    // Every value may have changed: a store was opened in place of the previous one.
    void storeReplaced();

signals:
    void isDarkModeChanged();
    void quickLaunchChanged();
    void fullScreenChanged();
    void userNameChanged();
    void profilePicChanged();
    void lastFolderChanged();
    void librarySortChanged();
    void foundEmulatorsChanged();
    void emulatorChoicesChanged();
    void currentRunChanged();
    void emulatorsChanged();

private:
    static KeyValueStore &store();
    // Writes the value when the store holds another one (or none); signals when what it reads as changed.
    void setFlag(const QString &key, bool value, void (Settings::*changed)());
    void setText(const QString &key, const QString &value, void (Settings::*changed)());
};
