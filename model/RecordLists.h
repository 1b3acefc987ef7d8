#pragma once

#include "model/Buddy.h"
#include "model/Game.h"
#include "model/Note.h"
#include "model/ObjectListModel.h"
#include "model/QueloTheme.h"

#include <QHash>
#include <QTimer>

#include <optional>

class QQmlEngine;
class QJSEngine;

// The four program-wide lists, as list models.
class GameListModel : public RecordList<Game>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by DataService")
public:
    explicit GameListModel(QObject *parent = nullptr);

    // Every game's fields in list order, kept along with the list's changes: a save takes them in
    // one step instead of visiting tens of thousands of games on the GUI thread. After the list is
    // replaced as a whole they are gathered again in small slices while the program is idle (or
    // at once by a save that comes first).
    QList<Game::SharedFields> fieldsSnapshot();

    // How many games carry each console text. Kept along with insertions and removals, so pages
    // made after an import or an added game do not walk the whole library; counted again when
    // next asked after any other change.
    const QHash<QString, int> &consoleCounts();

    // The title of the game in that row, from one buffer that holds every title in list order: a
    // search reads it in one pass instead of visiting every game and its title, which lie all over
    // the heap. Packed when first asked after any change to the list or its games.
    QStringView packedTitle(int row);

    static constexpr int gatherDelayMs = 500;
    static constexpr int gatherSliceRows = 2000;

private:
    void gatherNextSlice();
    bool fieldsCurrent() const { return m_fields.size() == count() && !m_gather.isActive(); }

    void countConsoles(int first, int last, int delta);

    QList<Game::SharedFields> m_fields;
    QTimer m_gather;
    std::optional<QHash<QString, int>> m_consoleCounts;
    QString m_titles;
    QList<std::pair<qsizetype, qsizetype>> m_titleSpans;  // start and length in m_titles; empty: not packed
};

// Writes a list value of the store: the records' JSON objects as one array.
void writeStoredRecords(const QString &key, const ordered_json &array);

// A list the user changes, stored whole under one key of the store: each change below is saved
// together with it (a failed save is told through DataService's save notice). Taking the stored
// list as a whole (reset) saves nothing.
template <typename T>
class SavedRecordList : public RecordList<T>
{
public:
    SavedRecordList(const QString &key, QObject *parent) : RecordList<T>(parent), m_key(key) {}

    QString key() const { return m_key; }
    void insert(int index, T *record) { RecordList<T>::insert(index, record), save(); }
    void append(T *record) { RecordList<T>::append(record), save(); }
    void replace(int index, T *record) { RecordList<T>::replace(index, record), save(); }
    void removeAt(int index) { RecordList<T>::removeAt(index), save(); }
    // Removes that very object; false (and nothing saved) when it is not in the list.
    bool remove(T *record) { return RecordList<T>::remove(record) && (save(), true); }
    // Writes the list as it is (a damaged stored value was set aside and the readable part stays).
    void save() const
    {
        ordered_json array = ordered_json::array();
        for (const T *record : this->items())
            array.push_back(record->toJson());
        writeStoredRecords(m_key, array);
    }

private:
    using RecordList<T>::insertAll;  // no change that would go unsaved

    QString m_key;
};

// The user's notes, newest first.
class NoteListModel : public SavedRecordList<Note>
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Notes)
    QML_SINGLETON
public:
    explicit NoteListModel(QObject *parent);  // not made by QML: the engine takes the program's through create()
    static NoteListModel *create(QQmlEngine *, QJSEngine *);
};

// The pictures of the user's buddies, in the order they were added.
class BuddyListModel : public SavedRecordList<Buddy>
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Buddies)
    QML_SINGLETON
public:
    explicit BuddyListModel(QObject *parent);
    static BuddyListModel *create(QQmlEngine *, QJSEngine *);
};

// The themes the user made or imported, in the order they were added.
class ThemeListModel : public SavedRecordList<QueloTheme>
{
    Q_OBJECT
    QML_NAMED_ELEMENT(CustomThemes)
    QML_SINGLETON
public:
    explicit ThemeListModel(QObject *parent);
    static ThemeListModel *create(QQmlEngine *, QJSEngine *);
};
