#include "GameFilterModel.h"

#include "LibraryPlatforms.h"

GameFilterModel::GameFilterModel(GameListModel *source, QObject *parent)
    : QAbstractListModel(parent), m_source(source)
{
    // Games were added, removed or replaced: the rows may hold other objects even where the
    // count stays the same (a rescan), so views are always told.
    const auto sourceChanged = [this] {
        m_lowerTitles.clear();
        refilter(true);
    };
    connect(source, &QAbstractItemModel::modelReset, this, sourceChanged);
    connect(source, &QAbstractItemModel::rowsInserted, this, sourceChanged);
    connect(source, &QAbstractItemModel::rowsRemoved, this, sourceChanged);
    connect(source, &QAbstractItemModel::rowsMoved, this, sourceChanged);
    refilter(true);
}

int GameFilterModel::rowCount(const QModelIndex &parent) const
{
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
    if (row < 0 || row >= m_rows.size() || !m_source)
        return nullptr;
    return m_source->at(m_rows.at(row));
}

void GameFilterModel::setSearchText(const QString &text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    refilter();
}

void GameFilterModel::setPlatform(const QString &platform)
{
    if (platform == m_platform)
        return;
    m_platform = platform;
    refilter();
}

bool GameFilterModel::matchesSearch(int sourceRow, const QString &lowerQuery)
{
    const QString &title = m_source->at(sourceRow)->fields().title;
    LowerTitle &cached = m_lowerTitles[sourceRow];
    if (title.constData() != cached.title.constData() || title.size() != cached.title.size())
        cached = {title, title.toLower()};
    return cached.lower.contains(lowerQuery);
}

bool GameFilterModel::matchesPlatform(const Game *game) const
{
    return LibraryPlatforms::belongsTo(*game, m_platform);
}

void GameFilterModel::refilter(bool sourceChanged)
{
    QList<int> rows;
    const int total = m_source ? m_source->count() : 0;
    const QString lowerQuery = m_searchText.toLower();
    if (!lowerQuery.isEmpty() && m_lowerTitles.size() != total)
        m_lowerTitles.resize(total);
    // No platform chosen (no folder open) shows nothing.
    const int candidates = m_platform.isEmpty() ? 0 : total;
    rows.reserve(candidates);
    for (int row = 0; row < candidates; ++row) {
        if (!matchesPlatform(m_source->at(row)))
            continue;
        if (!lowerQuery.isEmpty() && !matchesSearch(row, lowerQuery))
            continue;
        rows.append(row);
    }
    if (!sourceChanged && rows == m_rows)
        return;
    const bool countDiffers = rows.size() != m_rows.size();
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
    if (countDiffers)
        emit countChanged();
}
