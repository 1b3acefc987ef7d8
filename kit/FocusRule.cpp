/*
 * Does arithmetic on row lengths: an item's index is turned into a row and a column, and an arrow
 * step into the index it lands on, without any stored state.
 */
#include "kit/FocusRule.h"

#include <algorithm>

namespace FocusRule {

QList<int> gridRows(int count, int columns)
{
    QList<int> rows;
    if (count <= 0)
        return rows;
    if (columns <= 0)
        columns = count;
    for (int left = count; left > 0; left -= columns)
        rows.append(std::min(left, columns));
    return rows;
}

int itemCount(const QList<int> &rows)
{
    int count = 0;
    for (int length : rows)
        count += std::max(length, 0);
    return count;
}

int step(const QList<int> &given, int index, Direction direction)
{
    // Empty rows are dropped first, so up and down pass over them; the item numbers stay the same.
    QList<int> rows;
    for (int length : given) {
        if (length > 0)
            rows.append(length);
    }
    const int count = itemCount(rows);
    if (count == 0)
        return -1;
    index = std::clamp(index, 0, count - 1);

    int row = 0;
    int rowStart = 0;
    // With rows 5, 5, 2 and index 8 this ends at row 1, start 5, column 3; down then gives 5 + 5 +
    // min(3, 1) = 11. The clamp above keeps the loop inside the rows.
    while (index >= rowStart + rows[row]) {
        rowStart += rows[row];
        ++row;
    }
    const int column = index - rowStart;

    switch (direction) {
    case Direction::left:
        return column > 0 ? index - 1 : -1;
    case Direction::right:
        return column + 1 < rows[row] ? index + 1 : -1;
    case Direction::up:
        if (row == 0)
            return -1;
        return rowStart - rows[row - 1] + std::min(column, rows[row - 1] - 1);
    case Direction::down:
        if (row + 1 >= rows.size())
            return -1;
        return rowStart + rows[row] + std::min(column, rows[row + 1] - 1);
    }
    return -1;
}

}
