#include "model/RecordLists.h"

#include "model/DataService.h"

#include <QQmlEngine>

GameListModel::GameListModel(QObject *parent) : RecordList<Game>(parent)
{
    connect(&m_gather, &QTimer::timeout, this, &GameListModel::gatherNextSlice);
    // Every change below unpacks the titles; they are packed again when a search next asks.
    connect(this, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &, int first, int last) {
        m_titleSpans.clear();
        countConsoles(first, last, 1);
        if (m_gather.isActive()) {
            m_fields.clear();  // gathered from the start again
            return;
        }
        QList<Game::SharedFields> added;
        added.reserve(last - first + 1);
        for (int row = first; row <= last; ++row)
            added << at(row)->sharedFields();
        m_fields.insert(first, added.size(), {});
        std::move(added.begin(), added.end(), m_fields.begin() + first);
    });
    connect(this, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex &, int first, int last) { countConsoles(first, last, -1); });
    connect(this, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex &, int first, int last) {
        m_titleSpans.clear();
        if (m_gather.isActive())
            m_fields.clear();
        else
            m_fields.remove(first, last - first + 1);
    });
    connect(this, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
        m_consoleCounts.reset();
        m_titleSpans.clear();
        if (m_gather.isActive())
            return m_fields.clear();
        for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
            m_fields[row] = at(row)->sharedFields();
    });
    connect(this, &QAbstractItemModel::modelReset, this, [this] {
        m_fields.clear();
        m_consoleCounts.reset();
        m_titleSpans.clear();
        // An empty list has nothing to gather (and is also emptied before the application exists,
        // when no timer could run).
        if (count() > 0)
            m_gather.start(gatherDelayMs);
        else
            m_gather.stop();
    });
    connect(GameChanges::instance(), &GameChanges::fieldsChanged, this, [this](Game *game) {
        const int row = indexOfRecord(game);
        if (row < 0)
            return;
        m_consoleCounts.reset();
        m_titleSpans.clear();
        if (m_gather.isActive())
            m_fields.clear();
        else
            m_fields[row] = game->sharedFields();
    });
}

void GameListModel::gatherNextSlice()
{
    m_gather.setInterval(0);
    if (m_fields.size() > count())
        m_fields.clear();
    const int end = std::min(count(), int(m_fields.size()) + gatherSliceRows);
    m_fields.reserve(count());
    for (int row = int(m_fields.size()); row < end; ++row)
        m_fields << at(row)->sharedFields();
    if (m_fields.size() == count())
        m_gather.stop();
}

QList<Game::SharedFields> GameListModel::fieldsSnapshot()
{
    while (!fieldsCurrent())
        gatherNextSlice();
    return m_fields;
}

const QHash<QString, int> &GameListModel::consoleCounts()
{
    if (m_consoleCounts)
        return *m_consoleCounts;
    // Games read from the store share one text per console name: counting by the text's address
    // and length hashes each distinct name once instead of every game's.
    QHash<std::pair<const QChar *, qsizetype>, std::pair<QString, int>> byText;
    for (int row = 0; row < count(); ++row) {
        const QString &console = at(row)->fields().console;
        auto &counted = byText[{console.constData(), console.size()}];
        if (counted.second++ == 0)
            counted.first = console;
    }
    m_consoleCounts.emplace();
    for (const auto &[console, games] : std::as_const(byText))
        (*m_consoleCounts)[console] += games;
    return *m_consoleCounts;
}

void GameListModel::countConsoles(int first, int last, int delta)
{
    if (!m_consoleCounts)
        return;
    for (int row = first; row <= last; ++row) {
        const auto counted = m_consoleCounts->find(at(row)->fields().console);
        if (counted == m_consoleCounts->end())
            m_consoleCounts->insert(at(row)->fields().console, delta);
        else if ((*counted += delta) == 0)
            m_consoleCounts->erase(counted);
    }
}

QStringView GameListModel::packedTitle(int row)
{
    if (m_titleSpans.size() != count()) {
        m_titles.clear();
        m_titleSpans.clear();
        m_titleSpans.reserve(count());
        for (int game = 0; game < count(); ++game) {
            const QString &title = at(game)->fields().title;
            m_titleSpans.append({m_titles.size(), title.size()});
            m_titles += title;
        }
    }
    const auto [start, length] = m_titleSpans.at(row);
    return QStringView(m_titles).sliced(start, length);
}

NoteListModel::NoteListModel(QObject *parent) : SavedRecordList<Note>(QStringLiteral("myNotes"), parent) {}
BuddyListModel::BuddyListModel(QObject *parent) : SavedRecordList<Buddy>(QStringLiteral("myBuddies"), parent) {}
ThemeListModel::ThemeListModel(QObject *parent) : SavedRecordList<QueloTheme>(QStringLiteral("customThemes"), parent) {}

namespace {
template <typename List>
List *givenToQml(List *list)
{
    QQmlEngine::setObjectOwnership(list, QQmlEngine::CppOwnership);
    return list;
}
}

NoteListModel *NoteListModel::create(QQmlEngine *, QJSEngine *) { return givenToQml(DataService::notes()); }
BuddyListModel *BuddyListModel::create(QQmlEngine *, QJSEngine *) { return givenToQml(DataService::buddies()); }
ThemeListModel *ThemeListModel::create(QQmlEngine *, QJSEngine *) { return givenToQml(DataService::themes()); }
