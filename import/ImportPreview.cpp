#include "ImportPreview.h"

#include <QSet>

namespace {
QString idKey(const QString &source, const QString &sourceId)
{
    return source + QLatin1Char('\n') + sourceId;
}
}

LibraryKeys LibraryKeys::of(const QList<Game *> &games)
{
    LibraryKeys keys;
    keys.m_games.reserve(games.size());
    for (const Game *game : games)
        keys.m_games << Known{game->source(), game->sourceId(), game->romPath(), game->installDir()};
    return keys;
}

QList<ImportRow> LibraryKeys::rows(const QList<FoundGame> &found) const
{
    QSet<QString> ids;    // source + '\n' + sourceId
    QSet<QString> paths;  // ROM paths and install folders
    for (const Known &game : m_games) {
        if (!game.sourceId.isEmpty())
            ids.insert(idKey(game.source, game.sourceId));
        if (!game.romPath.isEmpty())
            paths.insert(game.romPath);
        if (!game.installDir.isEmpty())
            paths.insert(game.installDir);
    }
    QList<ImportRow> rows;
    rows.reserve(found.size());
    for (const FoundGame &game : found) {
        const bool inLibrary = (!game.sourceId.isEmpty() && ids.contains(idKey(game.source, game.sourceId)))
                               || (!game.romPath.isEmpty() && paths.contains(game.romPath))
                               || (!game.installDir.isEmpty() && paths.contains(game.installDir));
        rows << ImportRow{game, inLibrary, !inLibrary && !game.installGone && game.console != QLatin1String("Unknown")};
    }
    return rows;
}

int ImportPreviewModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ImportPreviewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const ImportRow &row = m_rows.at(index.row());
    switch (role) {
    case TitleRole: return row.game.title;
    case ConsoleRole: return row.game.console;
    case LocationRole: return row.game.location;
    case TickedRole: return row.ticked;
    case InLibraryRole: return row.inLibrary;
    case InstallGoneRole: return row.game.installGone;
    default: return {};
    }
}

QHash<int, QByteArray> ImportPreviewModel::roleNames() const
{
    return {{TitleRole, "title"}, {ConsoleRole, "consoleName"}, {LocationRole, "location"},
            {TickedRole, "ticked"}, {InLibraryRole, "inLibrary"}, {InstallGoneRole, "installGone"}};
}

int ImportPreviewModel::inLibraryCount() const
{
    return int(std::count_if(m_rows.begin(), m_rows.end(), [](const ImportRow &row) { return row.inLibrary; }));
}

int ImportPreviewModel::historyCount() const
{
    return int(std::count_if(m_rows.begin(), m_rows.end(), [](const ImportRow &row) { return row.game.hasHistory(); }));
}

int ImportPreviewModel::knownHistoryCount() const
{
    return int(std::count_if(m_rows.begin(), m_rows.end(), [](const ImportRow &row) { return row.inLibrary && row.game.hasHistory(); }));
}

void ImportPreviewModel::reset(QList<ImportRow> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    m_tickedCount = int(std::count_if(m_rows.begin(), m_rows.end(), [](const ImportRow &row) { return row.ticked; }));
    endResetModel();
    emit countChanged();
    emit tickedCountChanged();
}

void ImportPreviewModel::setTicked(int row, bool ticked)
{
    if (row < 0 || row >= m_rows.size() || m_rows.at(row).ticked == ticked)
        return;
    m_rows[row].ticked = ticked;
    m_tickedCount += ticked ? 1 : -1;
    emit dataChanged(index(row), index(row), {TickedRole});
    emit tickedCountChanged();
}
