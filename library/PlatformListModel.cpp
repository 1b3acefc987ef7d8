#include "PlatformListModel.h"

#include "LibraryPlatforms.h"

#include <QHash>

PlatformListModel::PlatformListModel(GameListModel *library, QObject *parent)
    : QAbstractListModel(parent), m_library(library)
{
    for (const QString &name : LibraryPlatforms::all()) {
        m_rowOfPlatform.insert(name, int(m_platforms.size()));
        m_platforms.append({name, LibraryPlatforms::iconSource(name), LibraryPlatforms::pictureKind(name)});
    }
    connect(library, &QAbstractItemModel::modelReset, this, &PlatformListModel::recount);
    connect(library, &QAbstractItemModel::dataChanged, this, &PlatformListModel::recount);
    connect(library, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int first, int last) { adjustCounts(first, last, 1); });
    connect(library, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex &, int first, int last) { adjustCounts(first, last, -1); });
    recount();
}

int PlatformListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_platforms.size());
}

QVariant PlatformListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const Platform &platform = m_platforms.at(index.row());
    switch (role) {
    case NameRole:
        return platform.name;
    case GameCountRole:
        return platform.gameCount;
    case CountTextRole:
        return LibraryPlatforms::countText(platform.gameCount);
    case IconSourceRole:
        return platform.iconSource;
    case FallbackLetterRole:
        return LibraryPlatforms::fallbackLetter(platform.name);
    case PictureKindRole:
        return int(platform.pictureKind);
    default:
        return {};
    }
}

QHash<int, QByteArray> PlatformListModel::roleNames() const
{
    return {{NameRole, "name"},
            {GameCountRole, "gameCount"},
            {CountTextRole, "countText"},
            {IconSourceRole, "iconSource"},
            {FallbackLetterRole, "fallbackLetter"},
            {PictureKindRole, "pictureKind"}};
}

int PlatformListModel::gameCount(const QString &platform) const
{
    const auto row = m_rowOfPlatform.constFind(platform);
    return row == m_rowOfPlatform.cend() ? 0 : m_platforms.at(*row).gameCount;
}

void PlatformListModel::adjustCounts(int first, int last, int delta)
{
    const int allRow = m_rowOfPlatform.value(LibraryPlatforms::allPlatforms);
    QList<int> changed = {allRow};
    m_platforms[allRow].gameCount += delta * (last - first + 1);
    for (int row = first; row <= last; ++row) {
        const auto platformRow = m_rowOfPlatform.constFind(m_library->at(row)->fields().console);
        if (platformRow == m_rowOfPlatform.cend() || *platformRow == allRow)
            continue;
        m_platforms[*platformRow].gameCount += delta;
        changed.append(*platformRow);
    }
    for (const int row : changed)
        emit dataChanged(index(row), index(row), {GameCountRole, CountTextRole});
}

void PlatformListModel::recount()
{
    const int allRow = m_rowOfPlatform.value(LibraryPlatforms::allPlatforms);
    const int total = m_library ? m_library->count() : 0;
    for (Platform &platform : m_platforms)
        platform.gameCount = 0;
    // Games read from the store share one text per console name, so a game is matched to its row
    // by the address and length of its console text; only the first game with a given text is
    // looked up by name. -1: no row (a console outside the list).
    QHash<std::pair<const QChar *, qsizetype>, int> rowOfText;
    for (int game = 0; game < total; ++game) {
        const QString &console = m_library->at(game)->fields().console;
        const std::pair text(console.constData(), console.size());
        auto known = rowOfText.constFind(text);
        if (known == rowOfText.cend()) {
            const auto named = m_rowOfPlatform.constFind(console);
            known = rowOfText.insert(text, named == m_rowOfPlatform.cend() || *named == allRow ? -1 : *named);
        }
        if (*known >= 0)
            ++m_platforms[*known].gameCount;
    }
    m_platforms[allRow].gameCount = total;
    if (!m_platforms.isEmpty())
        emit dataChanged(index(0), index(rowCount() - 1), {GameCountRole, CountTextRole});
}
