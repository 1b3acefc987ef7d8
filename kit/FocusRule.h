#pragma once

#include <QList>

// Where one arrow key takes the keyboard focus inside a group of items laid out in rows (a grid, a
// row of buttons, a column of folders with the open one's games as a row under its header). Items
// are numbered row by row. Moving up or down keeps the column, or takes the last item of a shorter
// row, so "down" from a grid row above a short last row lands on the last card.
namespace FocusRule {

enum class Direction { up, down, left, right };

// A grid of `count` items `columns` wide: full rows, then the rest. A width of 0 or less is one row.
QList<int> gridRows(int count, int columns);

// The item one step from `index` in `direction`, or -1 when the step leaves the group (or there is
// nothing to focus). An index beyond the items counts as the last one.
int step(const QList<int> &rows, int index, Direction direction);

// The number of items in the rows.
int itemCount(const QList<int> &rows);

}
