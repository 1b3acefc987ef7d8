/*
 * Keeps m_rows, the source row numbers that pass the platform, favourites, installed and search
 * filters, and answers views by looking those rows up in the source model. A changed setting goes
 * through refilter(), which builds the list anew and resets views only when it came out different.
 * Signals of the source and of GameChanges either patch m_rows in place or fall back on
 * refilter(). The patches use binary search and so need m_rows ascending, which is sure only in
 * stored order; other orders take their own branches. m_rows must follow each row shift in the
 * source, since get() uses the numbers as they stand.
 */
#include "library/GameFilterModel.h"

#include "library/LibraryPlatforms.h"

#include <algorithm>
#include <numeric>

GameFilterModel::GameFilterModel(GameListModel *source, QObject *parent)
    : QAbstractListModel(parent), m_source(source)
{
    // A replaced list or a replaced game may hold other objects in the same rows: views are
    // told in every case.
    const auto sourceReplaced = [this] { refilter(true); };
    connect(source, &QAbstractItemModel::modelReset, this, sourceReplaced);
    connect(source, &QAbstractItemModel::rowsMoved, this, sourceReplaced);
    connect(source, &QAbstractItemModel::dataChanged, this, sourceReplaced);
    connect(source, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int first, int last) { sourceRowsInserted(first, last); });
    // Removal is taken in two steps. In stored order the rows are dropped here, while the source
    // still holds the games, and the rows behind them are renumbered at rowsRemoved, once the
    // source has moved them.
    connect(source, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex &, int first, int last) { sourceRowsAboutToBeRemoved(first, last); });
    connect(source, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex &, int first, int last) { sourceRowsRemoved(first, last); });
    // Without a search text the title decides nothing; without the favourites filter the mark.
    connect(GameChanges::instance(), &GameChanges::renamed, this, [this](Game *game) {
        // In title order a rename can move the game even with no search text.
        if (!m_lowerQuery.isEmpty() || m_order == GameSort::Order::title)
            followChangedGame(game);
    });
    connect(GameChanges::instance(), &GameChanges::played, this, [this](Game *game) {
        if (m_order == GameSort::Order::recentlyPlayed || m_order == GameSort::Order::mostPlayed)
            followChangedGame(game);
    });
    connect(GameChanges::instance(), &GameChanges::favouriteChanged, this, [this](Game *game) {
        if (m_favouritesOnly)
            followChangedGame(game);
    });
    // A game installed since comes into the installed games.
    connect(GameChanges::instance(), &GameChanges::fieldsChanged, this, [this](Game *game) {
        if (m_installedOnly)
            followChangedGame(game);
    });
    refilter(true);
}

int GameFilterModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : count();
}

QVariant GameFilterModel::data(const QModelIndex &index, int role) const
{
    if (role != GameRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    return QVariant::fromValue(get(index.row()));
}

QHash<int, QByteArray> GameFilterModel::roleNames() const
{
    return {{GameRole, "game"}};
}

Game *GameFilterModel::get(int row) const
{
    // m_source turns null when the source is destroyed, while m_rows keeps its numbers; a row is
    // then answered with null, like one out of range.
    if (row < 0 || row >= m_rows.size() || !m_source)
        return nullptr;
    return m_source->at(m_rows.at(row));
}

void GameFilterModel::setSearchText(const QString &text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    m_lowerQuery = text.toLower();
    // Going from "mario" to "Mario" changes the text but not m_lowerQuery, so refilter() finds the
    // same rows and views are not reset.
    refilter();
}

void GameFilterModel::setPlatform(const QString &platform)
{
    if (platform == m_platform)
        return;
    m_platform = platform;
    refilter();
}

void GameFilterModel::setFavouritesOnly(bool only)
{
    if (only == m_favouritesOnly)
        return;
    m_favouritesOnly = only;
    refilter();
}

void GameFilterModel::setInstalledOnly(bool only)
{
    if (only == m_installedOnly)
        return;
    m_installedOnly = only;
    refilter();
}

void GameFilterModel::setOrder(GameSort::Order order)
{
    if (order == m_order)
        return;
    m_order = order;
    refilter();
}

bool GameFilterModel::titleMatches(QStringView title, const QString &lowerQuery)
{
    // Titles are compared in place, letter by letter, lower-casing A-Z on the fly, in one pass
    // without a lower-case copy. A match found that way is a match. When none is found and the
    // title has a character beyond ASCII, the whole title is lower-cased and searched again
    // (some characters change length or become ASCII letters when lower-cased).
    const char16_t *text = title.utf16();
    const char16_t *query = reinterpret_cast<const char16_t *>(lowerQuery.constData());
    const qsizetype n = title.size();
    const qsizetype m = lowerQuery.size();
    if (m == 0)
        return true;
    const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c; };
    char16_t allBits = 0;
    for (qsizetype start = 0; start < n; ++start) {
        allBits |= text[start];
        // Skips rather than stops when too little of the title is left for the query, because the
        // loop still has to collect the remaining characters in allBits.
        if (start + m > n || lower(text[start]) != query[0])
            continue;
        qsizetype j = 1;
        while (j < m && lower(text[start + j]) == query[j])
            ++j;
        if (j == m)
            return true;
    }
    // The combined bits reach 0x80 exactly when some character is beyond ASCII. The Kelvin sign
    // U+212A, for one, lower-cases to a plain "k", which the loop above cannot see.
    return allBits >= 0x80 && title.toString().toLower().contains(lowerQuery);
}

bool GameFilterModel::accepts(int sourceRow) const
{
    const Game *game = m_source->at(sourceRow);
    // The tests stop at the first that fails, so the title is searched only for games the other
    // filters keep. Callers must make sure that m_source is alive.
    return !m_platform.isEmpty() && (!m_favouritesOnly || game->isFavourite()) && (!m_installedOnly || !game->notInstalled())
        && LibraryPlatforms::belongsTo(*game, m_platform)
        && (m_lowerQuery.isEmpty() || titleMatches(m_source->packedTitle(sourceRow), m_lowerQuery));
}

void GameFilterModel::refilter(bool sourceReplaced)
{
    QList<int> rows;
    // Without a source or a platform the total is 0, so accepts() is not called and the list comes
    // out empty.
    const int total = m_source && !m_platform.isEmpty() ? m_source->count() : 0;
    if (m_platform == LibraryPlatforms::allPlatforms && m_lowerQuery.isEmpty() && !m_favouritesOnly && !m_installedOnly) {
        // Nothing narrows the list: every game shows, and none of them needs to be looked at.
        rows.resize(total);
        std::iota(rows.begin(), rows.end(), 0);
    } else {
        rows.reserve(total);
        for (int row = 0; row < total; ++row) {
            if (accepts(row))
                rows.append(row);
        }
    }
    // The rows are ascending up to here, which is what lets tied games keep their library order in
    // the sort.
    if (isSorted() && m_source)
        GameSort::sortRows(rows, *m_source, m_order);
    if (!sourceReplaced && rows == m_rows)
        return;
    // Compared before m_rows takes over the new list; the signal waits until the reset is done, so
    // that a listener reads the new count from a finished model.
    const bool countDiffers = rows.size() != m_rows.size();
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
    if (countDiffers)
        emit countChanged();
}

void GameFilterModel::sourceRowsInserted(int first, int last)
{
    const int added = last - first + 1;
    // Numbers at or behind the insertion must still move, or they would point at other games. With
    // rows 0, 2, 5 and two games inserted at 2, they become 0, 4, 7. Views are told nothing, as
    // each view row keeps its game.
    if (!m_takesAddedGames) {
        for (int &row : m_rows)
            row += row >= first ? added : 0;
        return;
    }
    if (isSorted())
        return refilter(true);
    const auto insertAt = std::lower_bound(m_rows.begin(), m_rows.end(), first);
    // Kept as a number, because inserting into m_rows may reallocate it and leave insertAt
    // dangling.
    const qsizetype position = insertAt - m_rows.begin();
    for (auto it = insertAt; it != m_rows.end(); ++it)
        *it += added;
    QList<int> accepted;
    for (int row = first; row <= last; ++row) {
        if (accepts(row))
            accepted.append(row);
    }
    if (accepted.isEmpty())
        return;
    // The accepted rows lie between those before first and the shifted ones, so they go in as one
    // block: 0, 4, 7 with 2 and 3 accepted becomes 0, 2, 3, 4, 7.
    beginInsertRows({}, int(position), int(position + accepted.size() - 1));
    m_rows.insert(position, accepted.size(), 0);
    std::copy(accepted.begin(), accepted.end(), m_rows.begin() + position);
    endInsertRows();
    emit countChanged();
}

void GameFilterModel::sourceRowsAboutToBeRemoved(int first, int last)
{
    if (isSorted())
        return;  // told once the rows are gone
    const auto from = std::lower_bound(m_rows.begin(), m_rows.end(), first);
    // With rows 0, 2, 3, 7 and source rows 2 to 4 going, view positions 1 and 2 are removed,
    // leaving 0, 7; sourceRowsRemoved() then turns 7 into 4.
    const auto to = std::upper_bound(from, m_rows.end(), last);
    if (from == to)
        return;
    const qsizetype position = from - m_rows.begin();
    const qsizetype removed = to - from;
    beginRemoveRows({}, int(position), int(position + removed - 1));
    m_rows.remove(position, removed);
    endRemoveRows();
    emit countChanged();
}

void GameFilterModel::sourceRowsRemoved(int first, int last)
{
    const int removed = last - first + 1;
    if (isSorted()) {
        // The games left keep their order: the rows of the removed ones go, the later ones move up.
        QList<int> rows;
        rows.reserve(m_rows.size());
        for (const int row : std::as_const(m_rows)) {
            // With rows 5, 1, 3 and source rows 2 to 3 removed, 3 drops out and 5 becomes 3, which
            // gives 3, 1.
            if (row < first || row > last)
                rows.append(row > last ? row - removed : row);
        }
        // No shown game went, so only the numbers change and views need no reset.
        if (rows.size() == m_rows.size()) {
            m_rows = std::move(rows);
            return;
        }
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
        emit countChanged();
        return;
    }
    for (auto it = std::upper_bound(m_rows.begin(), m_rows.end(), last); it != m_rows.end(); ++it)
        *it -= removed;
}

void GameFilterModel::followChangedGame(Game *game)
{
    if (!m_source)
        return;
    // In a sorted view the change may also move the game, so the whole list is made again; views
    // are reset only if it differs.
    if (isSorted())
        return refilter();
    const int sourceRow = m_source->indexOfRecord(game);
    if (sourceRow < 0)
        return;
    // Gives the game's position if it is shown, and otherwise the place where inserting it keeps
    // m_rows ascending.
    const auto at = std::lower_bound(m_rows.begin(), m_rows.end(), sourceRow);
    const int position = int(at - m_rows.begin());
    const bool shown = at != m_rows.end() && *at == sourceRow;
    if (accepts(sourceRow) == shown)
        return;
    if (shown) {
        beginRemoveRows({}, position, position);
        m_rows.remove(position);
        endRemoveRows();
    } else {
        beginInsertRows({}, position, position);
        m_rows.insert(position, sourceRow);
        endInsertRows();
    }
    emit countChanged();
}
