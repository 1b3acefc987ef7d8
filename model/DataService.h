#pragma once

#include "platform/KeyValueStore.h"
#include "model/RecordLists.h"

#include <QObject>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

class QQmlEngine;
class QJSEngine;

// The program's only persistence: the keys of the per-user store and three of the program-wide lists.
// Class-wide operations around one store handle opened by init(); the lists are the truth in memory
// and every change is written back whole at once (the write itself runs in the background).
class DataService : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(NoteListModel *myNotes READ myNotes CONSTANT)
    Q_PROPERTY(BuddyListModel *myBuddies READ myBuddies CONSTANT)
    Q_PROPERTY(ThemeListModel *customThemes READ customThemes CONSTANT)

public:
    using EmulatorMap = QList<QPair<QString, QString>>;  // console display name -> emulator, in order

    static DataService *instance();
    static DataService *create(QQmlEngine *, QJSEngine *);

    // Opens the store in the folder and loads the notes, buddies and custom themes (the library
    // has an owner of its own, see Library). Calling it again (tests) closes the previous store
    // first, finishing its writes, and starts with empty lists.
    static void init(const QString &storeFolder);
    static void shutdown();  // finishes pending writes and closes the store
    static void flush();     // finishes pending writes

    static NoteListModel *notes() { return instance()->m_notes; }
    static BuddyListModel *buddies() { return instance()->m_buddies; }
    static ThemeListModel *themes() { return instance()->m_themes; }
    NoteListModel *myNotes() const { return m_notes; }
    BuddyListModel *myBuddies() const { return m_buddies; }
    ThemeListModel *customThemes() const { return m_themes; }

    static void loadNotes();
    static void loadBuddies();
    static void loadCustomThemes();
    Q_INVOKABLE static void saveNotes();
    Q_INVOKABLE static void saveBuddies();
    Q_INVOKABLE static void saveCustomThemes();

    static bool loadThemeMode();
    static void saveThemeMode(bool isDark);
    static bool loadQuickLaunch();
    static void saveQuickLaunch(bool on);
    static bool loadFullScreen();
    static void saveFullScreen(bool on);
    static std::optional<QString> getUserName();
    static void saveUserName(const QString &name);
    static std::optional<QString> getProfilePic();
    static void saveProfilePic(const QString &path);
    static std::optional<QString> getLastFolder();
    static void saveLastFolder(const QString &folder);
    // How the library page sorts its games, by the sort's stored name; empty when never chosen.
    static QString loadLibrarySort();
    static void saveLibrarySort(const QString &sort);
    // The record of the game running now (JSON text, see PlayRecorder); none while no game runs.
    static std::optional<QString> getCurrentRun();
    static void saveCurrentRun(const QString &record);
    static void clearCurrentRun();
    // The store is open: between init() and shutdown().
    static bool isOpen() { return instance()->m_store != nullptr; }
    static EmulatorMap loadEmulators();
    static void saveEmulator(const QString &console, const QString &emulatorPath);
    // The emulators found on this machine and the user's emulator choices, as JSON texts that
    // EmulatorSetup reads and writes.
    static std::optional<QString> getFoundEmulators();
    static void saveFoundEmulators(const QString &json);
    static std::optional<QString> getEmulatorChoices();
    static void saveEmulatorChoices(const QString &json);

    // What the user is told when stored data could not be read back whole: that it happened and
    // which folder the copies went to, by its name. Empty when there is nothing (more) to tell;
    // taking it clears it, so the user hears of each damage once.
    static QString takeDamageNotice();

    // What the user is told of saving: that changes could not be saved, why, and in which folder;
    // or, after that, that they are saved again. Empty when there is nothing new to tell; taking it
    // clears it.
    static QString takeSaveNotice();
    static QString saveFailureText(int error, const QString &folder);

signals:
    void damageNoticeChanged();  // a notice is waiting
    void saveNoticeChanged();    // a save notice is waiting

private:
    friend class Library;  // keeps the library list in the same store

    explicit DataService(QObject *parent = nullptr);
    ~DataService() override;
    static KeyValueStore &store();

    template <typename Record, typename Model>
    static void loadList(const QString &key, Model *model, void (*save)());
    // Makes the records read from a list value the list. When the value was damaged, its file is
    // set aside first, then the readable records are stored in its place.
    template <typename Parsed, typename Model>
    static void applyList(const QString &key, Parsed parsed, Model *model, void (*save)());
    // A list value read back with damage: its file is set aside and the damage told. True when the
    // readable records should now be stored in its place.
    static bool setAsideDamage(const QString &key, const QString &damage, bool unreadable);
    // One diagnostic line, and the notice for the user, for a value that could not be read back.
    static void reportDamage(const QString &name, const QString &why, const KeyValueStore::KeptCopy &copy);
    template <typename Model>
    static void saveList(const QString &key, Model *model);

    NoteListModel *m_notes;
    BuddyListModel *m_buddies;
    ThemeListModel *m_themes;
    std::unique_ptr<KeyValueStore> m_store;
    QSet<QString> m_uncopiedDamage;  // damaged values without a copy, reported since the store opened
    QStringList m_copyFolders;       // where the copies of the damage not yet told went
    bool m_copyLost = false;         // some damage not yet told has no copy
    QString m_saveNotice;            // not yet told
    quint64 m_storeGeneration = 0;   // counts the stores opened, so a closed one's news is dropped
};
