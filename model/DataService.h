#pragma once

#include "platform/KeyValueStore.h"
#include "model/RecordLists.h"
#include "model/Settings.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <memory>

class QQmlEngine;
class QJSEngine;

// The program's only persistence: the per-user store, what is told of reading and saving it, three
// of the program-wide lists and the settings. Class-wide operations around one store handle opened
// by init(); the lists are the truth in memory and every change is written back whole at once (the
// write itself runs in the background).
class DataService : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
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

    // Reads the notes, buddies and custom themes from the store again (changes not yet on the disk
    // included), as a restart would.
    static void loadRecordLists();

    // The small values of the store, typed, each saved with its change.
    static Settings *settings() { return instance()->m_settings; }
    // The store is open: between init() and shutdown().
    static bool isOpen() { return instance()->m_store != nullptr; }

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
    friend class Settings;
    friend void writeStoredRecords(const QString &key, const ordered_json &array);

    explicit DataService(QObject *parent = nullptr);
    ~DataService() override;
    static KeyValueStore &store();

    template <typename Record, typename Model, typename Save>
    static void loadList(const QString &key, Model *model, Save save);
    template <typename Record>
    static void loadList(SavedRecordList<Record> *list) { loadList<Record>(list->key(), list, [list] { list->save(); }); }
    // Makes the records read from a list value the list. When the value was damaged, its file is
    // set aside first, then the readable records are stored in its place.
    template <typename Parsed, typename Model, typename Save>
    static void applyList(const QString &key, Parsed parsed, Model *model, Save save);
    // A list value read back with damage: its file is set aside and the damage told. True when the
    // readable records should now be stored in its place.
    static bool setAsideDamage(const QString &key, const QString &damage, bool unreadable);
    // One diagnostic line, and the notice for the user, for a value that could not be read back.
    static void reportDamage(const QString &name, const QString &why, const KeyValueStore::KeptCopy &copy);

    NoteListModel *m_notes;
    BuddyListModel *m_buddies;
    ThemeListModel *m_themes;
    Settings *m_settings;
    std::unique_ptr<KeyValueStore> m_store;
    QSet<QString> m_uncopiedDamage;  // damaged values without a copy, reported since the store opened
    QStringList m_copyFolders;       // where the copies of the damage not yet told went
    bool m_copyLost = false;         // some damage not yet told has no copy
    QString m_saveNotice;            // not yet told
    quint64 m_storeGeneration = 0;   // counts the stores opened, so a closed one's news is dropped
};
