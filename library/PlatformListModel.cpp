#include "PlatformListModel.h"

#include "LibraryPlatforms.h"

#include <QHash>

PlatformListModel::PlatformListModel(GameListModel *library, QObject *parent)
    : QAbstractListModel(parent), m_library(library)
{
    for (const QString &name : LibraryPlatforms::all())
        m_platforms.append({name, LibraryPlatforms::iconSource(name)});
    connect(library, &QAbstractItemModel::modelReset, this, &PlatformListModel::recount);
    connect(library, &QAbstractItemModel::rowsInserted, this, &PlatformListModel::recount);
    connect(library, &QAbstractItemModel::rowsRemoved, this, &PlatformListModel::recount);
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
            {FallbackLetterRole, "fallbackLetter"}};
}

int PlatformListModel::gameCount(const QString &platform) const
{
    for (const Platform &entry : m_platforms) {
        if (entry.name == platform)
            return entry.gameCount;
    }
    return 0;
}

void PlatformListModel::recount()
{
    QHash<QString, int> perConsole;
    const int total = m_library ? m_library->count() : 0;
    for (int row = 0; row < total; ++row)
        ++perConsole[m_library->at(row)->fields().console];
    for (Platform &platform : m_platforms)
        platform.gameCount = platform.name == LibraryPlatforms::allPlatforms ? total : perConsole.value(platform.name);
    if (!m_platforms.isEmpty())
        emit dataChanged(index(0), index(rowCount() - 1), {GameCountRole, CountTextRole});
}
