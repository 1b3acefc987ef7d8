/*
 * Works out what a scan's findings mean for the library and holds them as the rows of the preview
 * list. LibraryKeys copies the library's ids and paths on the GUI thread; its rows() can then run
 * on another thread, where it marks known games, sets the first ticks and sorts by console.
 * withOwnedGames() merges a web service's games into the findings and has to run before rows().
 * The model keeps counts per console beside the rows, so each change of a tick must update both.
 */
#include "import/ImportPreview.h"

#include "model/SystemCatalogue.h"

#include <QSet>
#include <algorithm>

namespace {
// The line break keeps the two parts apart: "ab" with "c" and "a" with "bc" would otherwise give
// the same key.
QString idKey(const QString &source, const QString &sourceId)
{
    return source + QLatin1Char('\n') + sourceId;
}
}

// Copies plain values out of the games, so the comparison later touches no Game object and can
// leave the GUI thread.
LibraryKeys LibraryKeys::of(const QList<Game *> &games)
{
    LibraryKeys keys;
    keys.m_games.reserve(games.size());
    for (const Game *game : games)
        keys.m_games << Known{game->source(), game->sourceId(), game->romPath(), game->installDir(), game->notInstalled()};
    return keys;
}

// Matches by id first, then by ownedId, then by ROM path or install folder. Say the library has
// S/7 as not installed: finding S/7 installed gives a row that is in the library, unticked and
// installed since. A match by path alone marks a row as in the library but cannot make it
// installed since.
QList<ImportRow> LibraryKeys::rows(const QList<FoundGame> &found) const
{
    QHash<QString, bool> ids;  // source + '\n' + sourceId: whether the library has it as not installed
    QSet<QString> paths;       // ROM paths and install folders
    for (const Known &game : m_games) {
        if (!game.sourceId.isEmpty())
            ids.insert(idKey(game.source, game.sourceId), game.notInstalled);
        if (!game.romPath.isEmpty())
            paths.insert(game.romPath);
        if (!game.installDir.isEmpty())
            paths.insert(game.installDir);
    }
    QList<ImportRow> rows;
    rows.reserve(found.size());
    for (const FoundGame &game : found) {
        // An empty id is not looked up, since it would name no particular game.
        auto known = game.sourceId.isEmpty() ? ids.cend() : ids.constFind(idKey(game.source, game.sourceId));
        if (known == ids.cend() && !game.ownedId.isEmpty())
            known = ids.constFind(idKey(game.source, game.ownedId));
        const bool inLibrary = known != ids.cend() || (!game.romPath.isEmpty() && paths.contains(game.romPath))
                               || (!game.installDir.isEmpty() && paths.contains(game.installDir));
        const bool installedSince = known != ids.cend() && known.value() && !game.notInstalled && !game.installGone;
        // A game of an "Unknown" console starts unticked but can still be ticked, unlike the rows
        // that setSystemTicked() passes over.
        rows << ImportRow{game, inLibrary, !inLibrary && !game.installGone && game.console != QLatin1String("Unknown"),
                          installedSince};
    }
    // Gives "PC" rank 0 and the catalogue's systems 1, 2, 3 and so on; a console without a rank
    // gets `last` and goes to the end. The sort is stable, so games of equal rank keep the order
    // they were found in.
    QHash<QString, qsizetype> rank;
    for (const SystemCatalogue::System &system : SystemCatalogue::all())
        rank.insert(system.displayName, rank.size() + 1);
    rank.insert(QStringLiteral("PC"), 0);
    const qsizetype last = rank.size() + 1;
    std::stable_sort(rows.begin(), rows.end(), [&rank, last](const ImportRow &a, const ImportRow &b) {
        return rank.value(a.game.console, last) < rank.value(b.game.console, last);
    });
    return rows;
}

// An owned game already found adds its history to that entry, and a new one is appended. Play
// times are compared, not added: 90 and 120 minutes give 120. The sort by title comes last because
// foundAt holds positions that it would make wrong.
QList<FoundGame> withOwnedGames(QList<FoundGame> found, const QList<FoundGame> &owned)
{
    QHash<QString, qsizetype> foundAt;
    for (qsizetype i = 0; i < found.size(); ++i)
        foundAt.insert(idKey(found.at(i).source, found.at(i).sourceId), i);
    for (const FoundGame &game : owned) {
        const auto at = foundAt.constFind(idKey(game.source, game.sourceId));
        if (at == foundAt.cend()) {
            // Indexed as well, so a second owned entry with the same key merges into this one.
            foundAt.insert(idKey(game.source, game.sourceId), found.size());
            found.append(game);
            continue;
        }
        FoundGame &known = found[at.value()];
        known.playMinutes = std::max(known.playMinutes, game.playMinutes);
        if (game.lastPlayed.isValid() && (!known.lastPlayed.isValid() || game.lastPlayed > known.lastPlayed))
            known.lastPlayed = game.lastPlayed;
    }
    std::stable_sort(found.begin(), found.end(), [](const FoundGame &a, const FoundGame &b) {
        return a.title.compare(b.title, Qt::CaseInsensitive) < 0;
    });
    return found;
}

int ImportPreviewModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat, so a valid parent has no rows under it.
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
    case VariantRole: return row.game.variant;
    case NotInstalledRole: return row.game.notInstalled;
    default: return {};
    }
}

QHash<int, QByteArray> ImportPreviewModel::roleNames() const
{
    return {{TitleRole, "title"}, {ConsoleRole, "consoleName"}, {LocationRole, "location"},
            {TickedRole, "ticked"}, {InLibraryRole, "inLibrary"}, {InstallGoneRole, "installGone"},
            {VariantRole, "variant"}, {NotInstalledRole, "notInstalled"}};
}

int ImportPreviewModel::inLibraryCount() const
{
    return int(std::count_if(m_rows.begin(), m_rows.end(), [](const ImportRow &row) { return row.inLibrary; }));
}

int ImportPreviewModel::historyCount() const
{
    return int(std::count_if(m_rows.begin(), m_rows.end(), [](const ImportRow &row) { return row.game.hasHistory(); }));
}

// Counts the rows that let an import go ahead without a tick; historyCount() also includes games
// new to the library.
int ImportPreviewModel::knownHistoryCount() const
{
    return int(std::count_if(m_rows.begin(), m_rows.end(), [](const ImportRow &row) { return row.inLibrary && row.game.hasHistory(); }));
}

int ImportPreviewModel::notInstalledCount() const
{
    return int(std::count_if(m_rows.begin(), m_rows.end(), [](const ImportRow &row) { return row.game.notInstalled; }));
}

int ImportPreviewModel::installedSinceCount() const
{
    return int(std::count_if(m_rows.begin(), m_rows.end(), [](const ImportRow &row) { return row.installedSince; }));
}

// Rebuilds all counts from the new rows in one pass. m_systemStarts gets each row whose console
// differs from the one above: PC, PC, SNES gives 0 and 2. Tickable rows are those neither in the
// library nor with their install gone.
void ImportPreviewModel::reset(QList<ImportRow> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    m_tickedCount = 0;
    m_systemCounts.clear();
    m_systemTicked.clear();
    m_systemTickable.clear();
    m_systemStarts.clear();
    for (int i = 0; i < m_rows.size(); ++i) {
        const ImportRow &row = m_rows.at(i);
        if (i == 0 || row.game.console != m_rows.at(i - 1).game.console)
            m_systemStarts.append(i);
        ++m_systemCounts[row.game.console];
        if (!row.inLibrary && !row.game.installGone)
            ++m_systemTickable[row.game.console];
        if (row.ticked) {
            ++m_tickedCount;
            ++m_systemTicked[row.game.console];
        }
    }
    endResetModel();
    emit countChanged();
    emit tickedCountChanged();
}

void ImportPreviewModel::setTicked(int row, bool ticked)
{
    // A tick that is already as asked for is ignored, since the counts below move by one on each
    // call and would drift.
    if (row < 0 || row >= m_rows.size() || m_rows.at(row).ticked == ticked)
        return;
    m_rows[row].ticked = ticked;
    m_tickedCount += ticked ? 1 : -1;
    m_systemTicked[m_rows.at(row).game.console] += ticked ? 1 : -1;
    emit dataChanged(index(row), index(row), {TickedRole});
    emit tickedCountChanged();
}

void ImportPreviewModel::setSystemTicked(const QString &console, bool ticked)
{
    int changed = 0;
    int first = -1;
    int last = -1;
    for (int row = 0; row < m_rows.size(); ++row) {
        ImportRow &entry = m_rows[row];
        // Rows that cannot be ticked or already stand as asked are passed over. With rows 4 to 7,
        // where 5 is in the library and 6 is ticked, ticking changes 4 and 7, signals 4 to 7 and
        // adds 2 to the counts.
        if (entry.game.console != console || entry.inLibrary || entry.game.installGone || entry.ticked == ticked)
            continue;
        entry.ticked = ticked;
        ++changed;
        first = first < 0 ? row : first;
        last = row;
    }
    if (changed == 0)
        return;
    emit dataChanged(index(first), index(last), {TickedRole});  // a system's rows lie together
    m_tickedCount += ticked ? changed : -changed;
    m_systemTicked[console] += ticked ? changed : -changed;
    emit tickedCountChanged();
}

int ImportPreviewModel::systemTickedCount(const QString &console) const
{
    return m_systemTicked.value(console);
}

// 0 for none ticked, 1 for some, 2 for all that can be. A console with nothing to tick gives 0.
int ImportPreviewModel::systemTickState(const QString &console) const
{
    const int ticked = m_systemTicked.value(console);
    return ticked == 0 ? 0 : ticked < m_systemTickable.value(console) ? 1 : 2;
}

// A partly ticked console becomes fully ticked; a fully ticked one is cleared.
void ImportPreviewModel::toggleSystem(const QString &console)
{
    setSystemTicked(console, systemTickState(console) != 2);
}

QString ImportPreviewModel::systemText(const QString &console) const
{
    const int count = m_systemCounts.value(console);
    return console + QStringLiteral(" \u00b7 ") + (count == 1 ? tr("1 game") : tr("%n games", nullptr, count));
}

// Key indexes number the consoles' boxes and the games in one sequence. With starts 0 and 2 and
// three rows, the boxes are 0 and 3, the games 1, 2 and 4. upper_bound also counts a start equal
// to the row, so row 2 has two boxes before it and gives 4.
int ImportPreviewModel::keyIndexOfRow(int row) const
{
    if (row < 0 || row >= m_rows.size())
        return -1;
    return row + int(std::upper_bound(m_systemStarts.cbegin(), m_systemStarts.cend(), row) - m_systemStarts.cbegin());
}

// A box has its console's first row and one box per earlier console before it: the second console,
// starting at row 2, gives 3.
int ImportPreviewModel::keyIndexOfSystem(const QString &console) const
{
    for (int system = 0; system < m_systemStarts.size(); ++system) {
        if (m_rows.at(m_systemStarts.at(system)).game.console == console)
            return m_systemStarts.at(system) + system;
    }
    return -1;
}

// Undoes the two functions above. In the same example both 3, a box, and 4, its first game, give
// row 2. The last console ends where another box would follow, at 5, so 5 and beyond give -1.
int ImportPreviewModel::rowOfKeyIndex(int keyIndex) const
{
    for (int system = 0; system < m_systemStarts.size(); ++system) {
        const int box = m_systemStarts.at(system) + system;
        const int nextBox = system + 1 < m_systemStarts.size() ? m_systemStarts.at(system + 1) + system + 1
                                                                : int(m_rows.size()) + system + 1;
        if (keyIndex == box)
            return m_systemStarts.at(system);
        if (keyIndex > box && keyIndex < nextBox)
            return keyIndex - system - 1;
    }
    return -1;
}
