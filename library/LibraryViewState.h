#pragma once

#include "GameFilterModel.h"
#include "PlatformListModel.h"

#include <QObject>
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
    Q_PROPERTY(QString searchQuery READ searchQuery WRITE setSearchQuery NOTIFY searchQueryChanged)
    Q_PROPERTY(qreal gridTileSize READ gridTileSize WRITE setGridTileSize NOTIFY gridTileSizeChanged)
    Q_PROPERTY(QString selectedCategory READ selectedCategory NOTIFY selectionChanged)
    Q_PROPERTY(QString selectedPlatform READ selectedPlatform NOTIFY selectionChanged)
    Q_PROPERTY(QString expandedPlatform READ expandedPlatform NOTIFY expandedPlatformChanged)
    Q_PROPERTY(int carouselPage READ carouselPage WRITE setCarouselPage NOTIFY carouselPageChanged)
    Q_PROPERTY(QStringList platforms READ platforms CONSTANT)
    Q_PROPERTY(QStringList categories READ categories CONSTANT)
    Q_PROPERTY(QString heading READ heading NOTIFY searchQueryChanged)
    Q_PROPERTY(QString emptyGridText READ emptyGridText NOTIFY emptyGridTextChanged)
    Q_PROPERTY(QString expandedCountText READ expandedCountText NOTIFY expandedCountTextChanged)
    Q_PROPERTY(GameFilterModel *gridGames READ gridGames CONSTANT)
    Q_PROPERTY(GameFilterModel *expandedGames READ expandedGames CONSTANT)
    Q_PROPERTY(PlatformListModel *platformList READ platformList CONSTANT)

public:
    static constexpr qreal minimumTileSize = 150;
    static constexpr qreal maximumTileSize = 400;
    static constexpr qreal gridSpacing = 30;
    static constexpr qreal gridCellRatio = 0.7;  // width to height

    // Shows the program's library; tests may give another list.
    explicit LibraryViewState(QObject *parent = nullptr);
    LibraryViewState(GameListModel *library, QObject *parent);

    QString searchQuery() const { return m_searchQuery; }
    void setSearchQuery(const QString &query);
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
    QString expandedCountText() const;
    GameFilterModel *gridGames() const { return m_gridGames; }
    GameFilterModel *expandedGames() const { return m_expandedGames; }
    PlatformListModel *platformList() const { return m_platformList; }

    // A chip highlights its category and shows every console again.
    Q_INVOKABLE void selectCategory(const QString &category);
    // A sidebar tile filters the grid by its console and highlights the matching category.
    Q_INVOKABLE void selectPlatform(const QString &platform);
    // List mode: opens the folder, or closes it when it is the open one.
    Q_INVOKABLE void toggleFolder(const QString &platform);
    // Carousel mode: opens the console's row of games, and goes back to the carousel.
    Q_INVOKABLE void openConsole(const QString &platform);
    Q_INVOKABLE void closeConsole();

    // The grid's columns and cell width for a width: as many cells as it takes to keep each at
    // most the tile size, 30 apart.
    Q_INVOKABLE static int gridColumns(qreal width, qreal tileSize);
    Q_INVOKABLE static qreal gridCellWidth(qreal width, qreal tileSize);
    // The size of carousel page `index` while the strip stands at (fractional) page `position`:
    // 300 x 400 at the centre, shrinking with the distance, never larger than the page.
    Q_INVOKABLE static QSizeF carouselCardSize(qreal position, int index, QSizeF page);
    static qreal carouselScale(qreal position, int index);

signals:
    void searchQueryChanged();
    void gridTileSizeChanged();
    void selectionChanged();
    void expandedPlatformChanged();
    void carouselPageChanged();
    void emptyGridTextChanged();
    void expandedCountTextChanged();

private:
    void setSelection(const QString &category, const QString &platform);
    void setExpandedPlatform(const QString &platform);

    GameListModel *m_library;
    GameFilterModel *m_gridGames;
    GameFilterModel *m_expandedGames;
    PlatformListModel *m_platformList;
    QString m_searchQuery;
    qreal m_gridTileSize = 240;
    QString m_selectedCategory;
    QString m_selectedPlatform;
    QString m_expandedPlatform;
    int m_carouselPage = 0;
};
