#pragma once

#include "model/Buddy.h"
#include "model/Game.h"
#include "model/Note.h"
#include "model/ObjectListModel.h"
#include "model/QueloTheme.h"

#include <QHash>
#include <QTimer>

#include <optional>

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

class NoteListModel : public RecordList<Note>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by DataService")
public:
    using RecordList<Note>::RecordList;
};

class BuddyListModel : public RecordList<Buddy>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by DataService")
public:
    using RecordList<Buddy>::RecordList;
};

class ThemeListModel : public RecordList<QueloTheme>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by DataService")
public:
    using RecordList<QueloTheme>::RecordList;
};
