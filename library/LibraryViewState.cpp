#include "library/LibraryViewState.h"

#include "model/DataService.h"
#include "model/Library.h"
#include "library/LibraryPlatforms.h"
#include "platform/QueloAudio.h"

#include <QCoreApplication>
#include <QEasingCurve>
#include <algorithm>
#include <QPointF>
#include <cmath>
#include <utility>

using LibraryPlatforms::allPlatforms;

LibraryViewState::LibraryViewState(QObject *parent) : LibraryViewState(*Library::assembled(), parent) {}

LibraryViewState::LibraryViewState(Library &library, QObject *parent)
    : QObject(parent),
      m_library(library),
      m_gridGames(new GameFilterModel(library.games(), this)),
      m_expandedGames(new GameFilterModel(library.games(), this)),
      m_platformList(new PlatformListModel(library.games(), this)),
      m_selectedCategory(allPlatforms),
      m_selectedPlatform(allPlatforms),
      m_order(GameSort::fromStoredName(DataService::settings()->librarySort()))
{
    m_gridGames->setOrder(m_order);
    m_expandedGames->setOrder(m_order);
    m_expandedGames->setPlatform({});
    connect(m_gridGames, &GameFilterModel::countChanged, this, &LibraryViewState::emptyGridTextChanged);
    // A grid kept as it is while games are added keeps its text too ("Library empty" until the
    // new page comes).
    connect(library.games(), &GameListModel::countChanged, this, [this] {
        if (m_takesAddedGames)
            emit emptyGridTextChanged();
    });
    connect(m_expandedGames, &GameFilterModel::countChanged, this, &LibraryViewState::folderFocusRowsChanged);
    connect(this, &LibraryViewState::expandedPlatformChanged, this, &LibraryViewState::folderFocusRowsChanged);
    connect(m_platformList, &PlatformListModel::countChanged, this, &LibraryViewState::platformsChanged);
    connect(this, &LibraryViewState::platformsChanged, this, &LibraryViewState::leaveGonePlatforms);
    connect(this, &LibraryViewState::platformsChanged, this, &LibraryViewState::folderFocusRowsChanged);
    connect(library.games(), &GameListModel::countChanged, this, &LibraryViewState::followNotInstalled);
    connect(GameChanges::instance(), &GameChanges::fieldsChanged, this, [this] {
        if (m_hasNotInstalled)
            followNotInstalled();  // an import may have installed the last one
    });
    followNotInstalled();
}

void LibraryViewState::followNotInstalled()
{
    const QList<Game *> games = m_library.games()->items();
    const bool has = std::any_of(games.cbegin(), games.cend(), [](const Game *game) { return game->notInstalled(); });
    if (has == m_hasNotInstalled)
        return;
    m_hasNotInstalled = has;
    if (!has && m_selectedCategory == installedCategory)
        setSelection(allPlatforms, allPlatforms);
    emit categoriesChanged();
}

void LibraryViewState::leaveGonePlatforms()
{
    const QStringList names = platforms();
    if (!names.contains(m_selectedPlatform))
        setSelection(allPlatforms, allPlatforms);
    if (!m_expandedPlatform.isEmpty() && !names.contains(m_expandedPlatform))
        setExpandedPlatform({});
    setCarouselPage(m_carouselPage);
}

void LibraryViewState::setGameActions(GameActions *actions)
{
    if (actions == m_gameActions)
        return;
    m_gameActions = actions;
    emit gameActionsChanged();
}

void LibraryViewState::setTakesAddedGames(bool takes)
{
    if (takes == m_takesAddedGames)
        return;
    m_takesAddedGames = takes;
    m_gridGames->setTakesAddedGames(takes);
    m_expandedGames->setTakesAddedGames(takes);
    emit takesAddedGamesChanged();
}

void LibraryViewState::setViewMode(ViewMode mode)
{
    if (std::exchange(m_viewModeGiven, true) || mode == m_viewMode)
        return;
    m_viewMode = mode;
    emit viewModeChanged();
}

void LibraryViewState::setSearchQuery(const QString &query)
{
    if (query == m_searchQuery)
        return;
    m_searchQuery = query;
    m_gridGames->setSearchText(query);
    emit searchQueryChanged();
}

void LibraryViewState::setGridTileSize(qreal size)
{
    size = qBound(minimumTileSize(), size, maximumTileSize());
    if (qFuzzyCompare(size, m_gridTileSize))
        return;
    m_gridTileSize = size;
    emit gridTileSizeChanged();
}

void LibraryViewState::setCarouselPage(int page)
{
    page = qBound(0, page, int(platforms().size()) - 1);
    if (page == m_carouselPage)
        return;
    m_carouselPage = page;
    emit carouselPageChanged();
}

QStringList LibraryViewState::platforms() const
{
    return m_platformList->names();
}

QStringList LibraryViewState::categories() const
{
    QStringList categories{allPlatforms, QStringLiteral("PC"), QStringLiteral("Emulation"), favouritesCategory};
    if (m_hasNotInstalled)
        categories << installedCategory;
    return categories;
}

QString LibraryViewState::label(const QString &key)
{
    if (key == QLatin1String("Emulation"))
        return tr("Emulation");
    if (key == favouritesCategory)
        return tr("Favourites");
    if (key == installedCategory)
        return tr("Installed");
    if (GameSort::labels().contains(key))
        return QCoreApplication::translate("GameSort", key.toUtf8().constData());
    return LibraryPlatforms::label(key);
}

QString LibraryViewState::heading() const
{
    return m_searchQuery.isEmpty() ? tr("Your Sanctuary") : tr("Search Results");
}

QString LibraryViewState::emptyGridText() const
{
    if (m_gridGames->count() > 0)
        return {};
    return m_library.games()->count() > 0 ? tr("No games match this filter.") : tr("Library empty. Click 'Add Game' to begin.");
}

void LibraryViewState::selectCategory(const QString &category)
{
    QueloAudio::playClick();
    setSelection(category, allPlatforms);
}

void LibraryViewState::selectPlatform(const QString &platform)
{
    QueloAudio::playClick();
    QString category = QStringLiteral("Emulation");
    if (platform == allPlatforms || platform == QStringLiteral("PC"))
        category = platform;
    setSelection(category, platform);
}

void LibraryViewState::setSelection(const QString &category, const QString &platform)
{
    if (category == m_selectedCategory && platform == m_selectedPlatform)
        return;
    m_selectedCategory = category;
    m_selectedPlatform = platform;
    m_gridGames->setPlatform(platform);
    m_gridGames->setFavouritesOnly(category == favouritesCategory);
    m_gridGames->setInstalledOnly(category == installedCategory);
    emit selectionChanged();
}

void LibraryViewState::chooseSort(const QString &label)
{
    QueloAudio::playClick();
    const auto chosen = std::find_if(GameSort::all().begin(), GameSort::all().end(),
                                     [&](GameSort::Order order) { return GameSort::label(order) == label; });
    if (chosen == GameSort::all().end() || *chosen == m_order)
        return;
    m_order = *chosen;
    DataService::settings()->setLibrarySort(GameSort::storedName(m_order));
    m_gridGames->setOrder(m_order);
    m_expandedGames->setOrder(m_order);
    emit sortChanged();
}

void LibraryViewState::toggleFolder(const QString &platform)
{
    QueloAudio::playClick();
    setExpandedPlatform(platform == m_expandedPlatform ? QString() : platform);
}

void LibraryViewState::openConsole(const QString &platform)
{
    QueloAudio::playClick();
    setExpandedPlatform(platform);
}

void LibraryViewState::closeConsole()
{
    QueloAudio::playClick();
    setExpandedPlatform({});
}

void LibraryViewState::stepConsole(int step)
{
    const QStringList names = platforms();
    const auto neighbour = [&names, step](const QString &name) {
        return names.value(qBound(0, int(names.indexOf(name)) + step, int(names.size()) - 1));
    };
    if (!m_expandedPlatform.isEmpty()) {
        const QString next = neighbour(m_expandedPlatform);
        if (next != m_expandedPlatform)
            openConsole(next);
        if (m_viewMode == ViewMode::carousel)
            setCarouselPage(int(names.indexOf(next)));  // the carousel comes back on it
    } else if (m_viewMode == ViewMode::grid) {
        const QString next = neighbour(m_selectedPlatform);
        if (next != m_selectedPlatform)
            selectPlatform(next);
    } else if (m_viewMode == ViewMode::carousel) {
        setCarouselPage(m_carouselPage + step);
    }
}

void LibraryViewState::showAddGameDialog()
{
    QueloAudio::playClick();
    emit addGameDialogRequested();
}

void LibraryViewState::showImportDialog()
{
    QueloAudio::playClick();
    emit importDialogRequested();
}

void LibraryViewState::rescan()
{
    m_library.reload();  // the screen lets go of the old games when told
}

void LibraryViewState::setExpandedPlatform(const QString &platform)
{
    if (platform == m_expandedPlatform)
        return;
    m_expandedPlatform = platform;
    m_expandedGames->setPlatform(platform);
    emit expandedPlatformChanged();
}

QString LibraryViewState::contentFocusZone() const
{
    switch (m_viewMode) {
    case ViewMode::grid:
        return QStringLiteral("libraryGrid");
    case ViewMode::list:
        return QStringLiteral("consoleFolders");
    case ViewMode::carousel:
        break;
    }
    return m_expandedPlatform.isEmpty() ? QStringLiteral("consoleCarousel") : QStringLiteral("expandedConsole");
}

int LibraryViewState::openFolder() const
{
    return m_expandedPlatform.isEmpty() ? -1 : int(platforms().indexOf(m_expandedPlatform));
}

int LibraryViewState::openFolderGames() const
{
    return openFolder() < 0 ? 0 : m_expandedGames->count();
}

QList<int> LibraryViewState::folderFocusRows() const
{
    QList<int> rows(platforms().size(), 1);
    if (openFolderGames() > 0)
        rows.insert(openFolder() + 1, openFolderGames());
    return rows;
}

int LibraryViewState::folderFocusIndex(int folder) const
{
    const int open = openFolder();
    return open >= 0 && folder > open ? folder + openFolderGames() : folder;
}

int LibraryViewState::folderAtFocusIndex(int index) const
{
    const int open = openFolder();
    if (open < 0 || index <= open)
        return index;
    return index <= open + openFolderGames() ? open : index - openFolderGames();
}

int LibraryViewState::gridColumns(qreal width, qreal tileSize)
{
    if (width <= 0 || tileSize <= 0)
        return 1;
    // n cells take n * cell + (n - 1) * spacing: the fewest columns whose cells stay within the tile size.
    return qMax(1, int(std::ceil((width + gridSpacing()) / (tileSize + gridSpacing()))));
}

qreal LibraryViewState::gridCellWidth(qreal width, qreal tileSize)
{
    const int columns = gridColumns(width, tileSize);
    return qMax(0.0, width - gridSpacing() * (columns - 1)) / columns;
}

qreal LibraryViewState::carouselScale(qreal position, int index)
{
    static const QEasingCurve easeOut = [] {
        QEasingCurve curve(QEasingCurve::BezierSpline);
        curve.addCubicBezierSegment(QPointF(0, 0), QPointF(0.58, 1), QPointF(1, 1));
        return curve;
    }();
    const qreal distanceScale = qBound(0.0, 1 - 0.3 * std::abs(position - index), 1.0);
    return easeOut.valueForProgress(distanceScale);
}

QSizeF LibraryViewState::carouselCardSize(qreal position, int index, QSizeF page)
{
    const qreal scale = carouselScale(position, index);
    return {qMin(300 * scale, page.width()), qMin(400 * scale, page.height())};
}

qreal LibraryViewState::carouselPictureSide(LibraryPlatforms::PictureKind kind)
{
    return LibraryPlatforms::carouselPictureSide(kind);
}
