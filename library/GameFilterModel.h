#pragma once

#include "library/GameSort.h"
#include "model/RecordLists.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The games of the library that a view shows: those whose title contains the search text (both
// lower-cased; empty text keeps all) and whose console is the chosen platform ("All" keeps every
// console), only the favourites or only the installed games when asked, in the chosen order (stored order by default).
// Filtering and sorting run over the whole library in C++. In stored order, games added to or
// removed from the library, and games that come into or leave the view, reach views as row
// changes; in another order such changes sort the view again.
class GameFilterModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the library page's state objects")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { GameRole = Qt::UserRole + 1 };

    explicit GameFilterModel(GameListModel *source, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_rows.size()); }
    Q_INVOKABLE Game *get(int row) const;

    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    QString platform() const { return m_platform; }
    // An empty platform (no console chosen) shows nothing.
    void setPlatform(const QString &platform);
    bool favouritesOnly() const { return m_favouritesOnly; }
    void setFavouritesOnly(bool only);
    // Leaves out the games the player owns but has not installed.
    bool installedOnly() const { return m_installedOnly; }
    void setInstalledOnly(bool only);
    GameSort::Order order() const { return m_order; }
    void setOrder(GameSort::Order order);
    // Off for a view that is made afresh whenever games are added: it keeps showing what it shows
    // (its rows only move with the library's), so its view makes no cards that would be thrown
    // away with it. Removals and changes are followed either way.
    void setTakesAddedGames(bool takes) { m_takesAddedGames = takes; }

    // The lower-cased title contains the lower-cased query (an empty query always matches).
    static bool titleMatches(QStringView title, const QString &lowerQuery);

signals:
    void countChanged();

private:
    bool accepts(int sourceRow) const;
    void refilter(bool sourceReplaced = false);
    void sourceRowsInserted(int first, int last);
    void sourceRowsAboutToBeRemoved(int first, int last);
    void sourceRowsRemoved(int first, int last);
    // A game whose title or mark changed may come into the view or leave it.
    void followChangedGame(Game *game);

    QPointer<GameListModel> m_source;
    QString m_searchText;
    QString m_lowerQuery;
    QString m_platform = QStringLiteral("All");
    bool m_favouritesOnly = false;
    bool m_installedOnly = false;
    bool isSorted() const { return m_order != GameSort::Order::recentlyAdded; }

    GameSort::Order m_order = GameSort::Order::recentlyAdded;
    bool m_takesAddedGames = true;
    QList<int> m_rows;  // source rows shown, in order (ascending in stored order)
};
