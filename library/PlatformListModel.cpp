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
    // The library updates its counts before anyone else hears of a change.
    connect(library, &QAbstractItemModel::modelReset, this, &PlatformListModel::recount);
    connect(library, &QAbstractItemModel::rowsInserted, this, &PlatformListModel::recount);
    connect(library, &QAbstractItemModel::rowsRemoved, this, &PlatformListModel::recount);
    connect(library, &QAbstractItemModel::dataChanged, this, &PlatformListModel::recount);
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

void PlatformListModel::recount()
{
    const int allRow = m_rowOfPlatform.value(LibraryPlatforms::allPlatforms);
    for (Platform &platform : m_platforms)
        platform.gameCount = 0;
    if (m_library) {
        const QHash<QString, int> &counts = m_library->consoleCounts();
        for (auto counted = counts.cbegin(); counted != counts.cend(); ++counted) {
            const auto row = m_rowOfPlatform.constFind(counted.key());
            if (row != m_rowOfPlatform.cend() && *row != allRow)
                m_platforms[*row].gameCount = counted.value();
        }
    }
    m_platforms[allRow].gameCount = m_library ? m_library->count() : 0;
    if (!m_platforms.isEmpty())
        emit dataChanged(index(0), index(rowCount() - 1), {GameCountRole, CountTextRole});
}
