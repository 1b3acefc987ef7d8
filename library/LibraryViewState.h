#pragma once

#include "model/GameActions.h"
#include "library/GameFilterModel.h"
#include "library/LibraryPlatforms.h"
#include "library/PlatformListModel.h"
#include "model/ViewMode.h"
#include "model/Library.h"

#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// What the library page remembers while it is on screen, and its rules: the category chips and the
// console sidebar, the filtered grid, the console folders and the console carousel. A new page
// starts from the initial values below.
class LibraryViewState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(GameActions *gameActions READ gameActions WRITE setGameActions NOTIFY gameActionsChanged)
    Q_PROPERTY(ViewModes::ViewMode viewMode READ viewMode WRITE setViewMode NOTIFY viewModeChanged)
    Q_PROPERTY(QString searchQuery READ searchQuery WRITE setSearchQuery NOTIFY searchQueryChanged)
    // Off for a page that is made afresh whenever games are added: its lists then keep showing
    // what they show until the new page replaces them (see GameFilterModel::setTakesAddedGames).
    Q_PROPERTY(bool takesAddedGames READ takesAddedGames WRITE setTakesAddedGames NOTIFY takesAddedGamesChanged)
    Q_PROPERTY(qreal gridTileSize READ gridTileSize WRITE setGridTileSize NOTIFY gridTileSizeChanged)
    Q_PROPERTY(QString selectedCategory READ selectedCategory NOTIFY selectionChanged)
    Q_PROPERTY(QString selectedPlatform READ selectedPlatform NOTIFY selectionChanged)
    Q_PROPERTY(QString expandedPlatform READ expandedPlatform NOTIFY expandedPlatformChanged)
    Q_PROPERTY(int carouselPage READ carouselPage WRITE setCarouselPage NOTIFY carouselPageChanged)
    Q_PROPERTY(QStringList platforms READ platforms NOTIFY platformsChanged)
    Q_PROPERTY(QStringList categories READ categories NOTIFY categoriesChanged)
    Q_PROPERTY(QString heading READ heading NOTIFY searchQueryChanged)
    Q_PROPERTY(QString emptyGridText READ emptyGridText NOTIFY emptyGridTextChanged)
    Q_PROPERTY(qreal minimumTileSize READ minimumTileSize CONSTANT)
    Q_PROPERTY(qreal maximumTileSize READ maximumTileSize CONSTANT)
    Q_PROPERTY(qreal gridSpacing READ gridSpacing CONSTANT)
    Q_PROPERTY(qreal gridCellRatio READ gridCellRatio CONSTANT)
    Q_PROPERTY(GameFilterModel *gridGames READ gridGames CONSTANT)
    Q_PROPERTY(GameFilterModel *expandedGames READ expandedGames CONSTANT)
    Q_PROPERTY(PlatformListModel *platformList READ platformList CONSTANT)
    Q_PROPERTY(QString contentFocusZone READ contentFocusZone NOTIFY expandedPlatformChanged)
    Q_PROPERTY(QList<int> folderFocusRows READ folderFocusRows NOTIFY folderFocusRowsChanged)
    Q_PROPERTY(QStringList sortLabels READ sortLabels CONSTANT)
    Q_PROPERTY(QString sortLabel READ sortLabel NOTIFY sortChanged)

public:
    // Shows the program's library; tests may give another list.
    explicit LibraryViewState(QObject *parent = nullptr);
    LibraryViewState(Library &library, QObject *parent);

    GameActions *gameActions() const { return m_gameActions; }
    void setGameActions(GameActions *actions);
    // The presentation the page was made in: only the first mode given counts. The page that fades
    // out after a change of mode keeps showing its own; the new mode comes with a new page.
    ViewMode viewMode() const { return m_viewMode; }
    void setViewMode(ViewMode mode);
    QString searchQuery() const { return m_searchQuery; }
    void setSearchQuery(const QString &query);
    static constexpr qreal minimumTileSize() { return 150; }
    static constexpr qreal maximumTileSize() { return 400; }
    static constexpr qreal gridSpacing() { return 30; }
    static constexpr qreal gridCellRatio() { return 0.7; }  // width to height
    qreal gridTileSize() const { return m_gridTileSize; }
    void setGridTileSize(qreal size);
    QString selectedCategory() const { return m_selectedCategory; }
    QString selectedPlatform() const { return m_selectedPlatform; }
    QString expandedPlatform() const { return m_expandedPlatform; }  // empty when none is open
    int carouselPage() const { return m_carouselPage; }
    void setCarouselPage(int page);
    QStringList platforms() const;
    QStringList categories() const;
    QString heading() const;
    QString emptyGridText() const;  // empty while the grid shows games
    GameListModel *sourceList() const { return m_library.games(); }
    bool takesAddedGames() const { return m_takesAddedGames; }
    void setTakesAddedGames(bool takes);
    GameFilterModel *gridGames() const { return m_gridGames; }
    // The open folder's games (list mode); an opened console's view keeps its own.
    GameFilterModel *expandedGames() const { return m_expandedGames; }
    PlatformListModel *platformList() const { return m_platformList; }
    // The sort control: its choices, and the one in force, which every page starts with.
    QStringList sortLabels() const { return GameSort::labels(); }
    QString sortLabel() const { return GameSort::label(m_order); }
    GameSort::Order sortOrder() const { return m_order; }
    // Plays the click, sorts the games by the labelled order and remembers it.
    Q_INVOKABLE void chooseSort(const QString &label);
    // The words shown for a category, a platform or a sort choice: its key ("All", "Emulation",
    // "Favourites", "Title", ...) in the user's language; console names and "PC" stay as they are.
    Q_INVOKABLE static QString label(const QString &key);

    static inline const QString favouritesCategory = QStringLiteral("Favourites");
    // Hides the games the player owns but has not installed; offered while the library has one.
    static inline const QString installedCategory = QStringLiteral("Installed");
    // A chip highlights its category and shows every console again; "Favourites" shows only them.
    Q_INVOKABLE void selectCategory(const QString &category);
    // A sidebar tile filters the grid by its console and highlights the matching category.
    Q_INVOKABLE void selectPlatform(const QString &platform);
    // List mode: opens the folder, or closes it when it is the open one.
    Q_INVOKABLE void toggleFolder(const QString &platform);
    // Carousel mode: opens the console's row of games, and goes back to the carousel.
    Q_INVOKABLE void openConsole(const QString &platform);
    Q_INVOKABLE void closeConsole();
    // The console before (-1) or after (1) the current one, stopping at the ends: the open folder or
    // console, else the grid's sidebar or the carousel's page.
    Q_INVOKABLE void stepConsole(int step);
    // "Add Game": plays the click and asks for the add-game dialog.
    Q_INVOKABLE void showAddGameDialog();
    // "Import Games": plays the click and asks for the import dialog.
    Q_INVOKABLE void showImportDialog();
    // Reads the library again from the store. Every game object is replaced, so the game actions
    // let go of the selected and the hovered game.
    Q_INVOKABLE void rescan();

    // The keyboard's view of the content: the focus zone of what the page shows under its buttons
    // ("libraryGrid", "consoleFolders", "consoleCarousel" or "expandedConsole"), and the folders of
    // list mode as rows: each folder's header alone, the open folder's games in one row under it.
    QString contentFocusZone() const;
    QList<int> folderFocusRows() const;
    // The position of a folder's header among the folders' items, and the folder an item is in.
    Q_INVOKABLE int folderFocusIndex(int folder) const;
    Q_INVOKABLE int folderAtFocusIndex(int index) const;

    // The grid's columns and cell width for a width: as many cells as it takes to keep each at
    // most the tile size, 30 apart.
    Q_INVOKABLE static int gridColumns(qreal width, qreal tileSize);
    Q_INVOKABLE static qreal gridCellWidth(qreal width, qreal tileSize);
    // The size of carousel page `index` while the strip stands at (fractional) page `position`:
    // 300 x 400 at the centre, shrinking with the distance, never larger than the page.
    Q_INVOKABLE static QSizeF carouselCardSize(qreal position, int index, QSizeF page);
    // The side of a carousel page's picture (LibraryPlatforms::carouselPictureSide).
    Q_INVOKABLE static qreal carouselPictureSide(LibraryPlatforms::PictureKind kind);
    static qreal carouselScale(qreal position, int index);

signals:
    void categoriesChanged();
    void takesAddedGamesChanged();
    void gameActionsChanged();
    void viewModeChanged();
    void searchQueryChanged();
    void gridTileSizeChanged();
    void selectionChanged();
    void expandedPlatformChanged();
    void carouselPageChanged();
    void sortChanged();
    void emptyGridTextChanged();
    void addGameDialogRequested();
    void importDialogRequested();
    void folderFocusRowsChanged();
    void platformsChanged();

private:
    // Whether the library has a game that is not installed, looked at again after a change that
    // may have made one or taken the last away.
    void followNotInstalled();
    bool m_hasNotInstalled = false;
    // A console that lost its last game leaves the list: its selection and its open folder go too.
    void leaveGonePlatforms();
    void setSelection(const QString &category, const QString &platform);
    void setExpandedPlatform(const QString &platform);
    // The open folder's place among the platforms and its number of games (-1, 0 when none).
    int openFolder() const;
    int openFolderGames() const;

    QPointer<GameActions> m_gameActions;
    ViewMode m_viewMode = ViewMode::grid;
    bool m_viewModeGiven = false;
    bool m_takesAddedGames = true;
    Library &m_library;
    GameFilterModel *m_gridGames;
    GameFilterModel *m_expandedGames;
    PlatformListModel *m_platformList;
    QString m_searchQuery;
    qreal m_gridTileSize = 240;
    QString m_selectedCategory;
    QString m_selectedPlatform;
    QString m_expandedPlatform;
    int m_carouselPage = 0;
    GameSort::Order m_order;
};
