#pragma once

#include "model/RecordLists.h"

#include <QList>
#include <QString>
#include <QStringList>

// The orders in which the library shows its games. Games that tie keep their library order, in
// which the newest added come first.
namespace GameSort {

enum class Order {
    recentlyAdded,   // library order
    recentlyPlayed,  // last played first; games never played after them
    mostPlayed,      // longest play time first
    title,           // by title, letter case aside
};

// The orders as the sort control lists them.
const QList<Order> &all();
// What the sort control shows: "Recently Played", "Most Played", "Title", "Recently Added".
QString label(Order order);
QStringList labels();
// The order's name in the store ("recentlyPlayed" ...); an unknown name is the library order.
QString storedName(Order order);
Order fromStoredName(const QString &name);

// Puts rows of the games (positions in the list) into the order.
void sortRows(QList<int> &rows, const GameListModel &games, Order order);
}
