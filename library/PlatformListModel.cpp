#include "library/PlatformListModel.h"

#include "library/LibraryPlatforms.h"
#include "model/SystemCatalogue.h"

#include <QHash>

PlatformListModel::PlatformListModel(GameListModel *library, QObject *parent)
    : QAbstractListModel(parent), m_library(library)
{
    // The library updates its counts before anyone else hears of a change.
    connect(library, &QAbstractItemModel::modelReset, this, &PlatformListModel::recount);
    connect(library, &QAbstractItemModel::rowsInserted, this, &PlatformListModel::recount);
    connect(library, &QAbstractItemModel::rowsRemoved, this, &PlatformListModel::recount);
    connect(library, &QAbstractItemModel::dataChanged, this, &PlatformListModel::recount);
    connect(this, &QAbstractItemModel::rowsInserted, this, &PlatformListModel::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &PlatformListModel::countChanged);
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
    case LabelRole:
        return LibraryPlatforms::label(platform.name);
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
            {LabelRole, "label"},
            {GameCountRole, "gameCount"},
            {CountTextRole, "countText"},
            {IconSourceRole, "iconSource"},
            {FallbackLetterRole, "fallbackLetter"},
            {PictureKindRole, "pictureKind"}};
}

int PlatformListModel::gameCount(const QString &platform) const
{
    if (!m_library)
        return 0;
    return platform == LibraryPlatforms::allPlatforms ? m_library->count() : m_library->consoleCounts().value(platform);
}

QStringList PlatformListModel::names() const
{
    QStringList list;
    for (const Platform &platform : m_platforms)
        list << platform.name;
    return list;
}

void PlatformListModel::recount()
{
    QStringList wanted{LibraryPlatforms::allPlatforms, QStringLiteral("PC")};
    for (const SystemCatalogue::System &system : SystemCatalogue::all()) {
        if (gameCount(system.displayName) > 0)
            wanted << system.displayName;
    }
    takeRows(wanted);
    for (Platform &platform : m_platforms)
        platform.gameCount = gameCount(platform.name);
    emit dataChanged(index(0), index(rowCount() - 1), {GameCountRole, CountTextRole});
}

// Both the rows and `wanted` keep the one order of all platforms, so rows that go are taken out
// and rows that come are put in at their places, each as its own change.
void PlatformListModel::takeRows(const QStringList &wanted)
{
    for (int row = int(m_platforms.size()) - 1; row >= 0; --row) {
        if (!wanted.contains(m_platforms.at(row).name)) {
            beginRemoveRows({}, row, row);
            m_platforms.removeAt(row);
            endRemoveRows();
        }
    }
    for (int row = 0; row < wanted.size(); ++row) {
        const QString &name = wanted.at(row);
        if (row < m_platforms.size() && m_platforms.at(row).name == name)
            continue;
        beginInsertRows({}, row, row);
        m_platforms.insert(row, {name, LibraryPlatforms::iconSource(name), LibraryPlatforms::pictureKind(name)});
        endInsertRows();
    }
}
