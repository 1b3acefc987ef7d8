/*
 * Checks the arithmetic behind arrow keys without any zones or window. A group of items is
 * described by the lengths of its rows, and items are numbered straight through them. gridRows()
 * turns a count and a column count into such a list, and step() takes the list, an index and a
 * direction and gives the new index, or -1 when nothing lies that way. The last test joins both to
 * the column count the library works out from its width.
 */
#include "kit/FocusRule.h"
#include "library/LibraryViewState.h"
#include "TestRegistry.h"

#include <QTest>

using FocusRule::Direction;
// Lets the data table hold a Direction in a column. The macro must stand outside any namespace.
Q_DECLARE_METATYPE(FocusRule::Direction)

// Where one arrow key takes the focus inside a group of items: grids of every shape the library's
// width gives, the console folders with the open one's games, the carousel and an opened console.
class FocusRuleTest : public QObject
{
    Q_OBJECT

private slots:
    // The rows add up to the count: 10 items in 4 columns give 4, 4 and 2. Zero columns mean one
    // row with everything, and zero items give no rows, not one empty row.
    void gridRows_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QList<int>>("rows");
        QTest::newRow("full rows") << 8 << 4 << QList<int>{4, 4};
        QTest::newRow("short last row") << 10 << 4 << QList<int>{4, 4, 2};
        QTest::newRow("fewer than a row") << 3 << 4 << QList<int>{3};
        QTest::newRow("one column") << 3 << 1 << QList<int>{1, 1, 1};
        QTest::newRow("no width: one row") << 5 << 0 << QList<int>{5};
        QTest::newRow("nothing") << 0 << 4 << QList<int>{};
    }
    void gridRows()
    {
        QFETCH(int, count);
        QFETCH(int, columns);
        QFETCH(QList<int>, rows);
        QCOMPARE(FocusRule::gridRows(count, columns), rows);
    }

    void step_data()
    {
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<int>("from");
        QTest::addColumn<Direction>("direction");
        QTest::addColumn<int>("to");

        // Ten cards four wide: 0-3, 4-7, 8-9.
        const QList<int> grid = FocusRule::gridRows(10, 4);
        QTest::newRow("grid: down keeps the column") << grid << 1 << Direction::down << 5;
        // Item 5 is column 1 of the second row, and column 1 of the last row is 9. From 7, column
        // 3, the short row has no such place, so its last item is taken, also 9.
        QTest::newRow("grid: down onto the short last row") << grid << 5 << Direction::down << 9;
        QTest::newRow("grid: down from the last column to the last card") << grid << 7 << Direction::down << 9;
        QTest::newRow("grid: down from the last row leaves") << grid << 8 << Direction::down << -1;
        QTest::newRow("grid: up from the last row keeps the column") << grid << 9 << Direction::up << 5;
        QTest::newRow("grid: up from the first row leaves") << grid << 2 << Direction::up << -1;
        QTest::newRow("grid: right along a row") << grid << 2 << Direction::right << 3;
        QTest::newRow("grid: right at the row's end leaves") << grid << 3 << Direction::right << -1;
        QTest::newRow("grid: right at the short row's end leaves") << grid << 9 << Direction::right << -1;
        QTest::newRow("grid: left at the row's start leaves") << grid << 4 << Direction::left << -1;
        QTest::newRow("grid: left along a row") << grid << 5 << Direction::left << 4;
        // 40 is first brought back to 9, the last card, and up from there keeps column 1: 5.
        QTest::newRow("grid: an index past the end counts as the last") << grid << 40 << Direction::up << 5;

        // Three folders, the second open with four games: header 0, header 1, games 2-5, header 6.
        const QList<int> folders{1, 1, 4, 1};
        QTest::newRow("folders: down into the open folder's games") << folders << 1 << Direction::down << 2;
        QTest::newRow("folders: along the games") << folders << 3 << Direction::right << 4;
        // Game 4 is column 2 of its row; the header's row has one item, so the column shrinks to 0
        // and the step lands on 6. Going back up from 6 starts from column 0 and so reaches 2, not
        // 4.
        QTest::newRow("folders: down from a game to the next header") << folders << 4 << Direction::down << 6;
        QTest::newRow("folders: up from the next header to the first game") << folders << 6 << Direction::up << 2;
        QTest::newRow("folders: up from a game to its header") << folders << 5 << Direction::up << 1;
        QTest::newRow("folders: left on a header leaves") << folders << 0 << Direction::left << -1;
        // The empty row uses up no index, so the header after it is item 2.
        QTest::newRow("folders: an empty open folder is skipped") << QList<int>{1, 1, 0, 1} << 1 << Direction::down << 2;

        // The carousel: one row of 24 consoles.
        const QList<int> carousel{24};
        QTest::newRow("carousel: right to the next console") << carousel << 5 << Direction::right << 6;
        QTest::newRow("carousel: right at the last console stays inside") << carousel << 23 << Direction::right << -1;
        QTest::newRow("carousel: down leaves") << carousel << 5 << Direction::down << -1;

        // An opened console: the back header, then its row of cards.
        const QList<int> opened{1, 5};
        QTest::newRow("opened console: down from back to the first card") << opened << 0 << Direction::down << 1;
        // Card 4 is column 3 of the second row, and the one item above it is 0.
        QTest::newRow("opened console: up from any card to back") << opened << 4 << Direction::up << 0;
        QTest::newRow("opened console: right along the cards") << opened << 4 << Direction::right << 5;

        QTest::newRow("nothing to focus") << QList<int>{} << 0 << Direction::down << -1;
    }
    void step()
    {
        QFETCH(QList<int>, rows);
        QFETCH(int, from);
        QFETCH(Direction, direction);
        QFETCH(int, to);
        QCOMPARE(FocusRule::step(rows, from, direction), to);
    }

    // The library's width decides the columns, and with them where "down" goes.
    void downFollowsTheGridWidth_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<int>("down");
        // Tile size 240, 30 apart: 1000 wide holds four columns, 500 two.
        QTest::newRow("wide") << 1000.0 << 4;
        QTest::newRow("narrow") << 500.0 << 2;
    }
    void downFollowsTheGridWidth()
    {
        QFETCH(qreal, width);
        QFETCH(int, down);
        const int columns = LibraryViewState::gridColumns(width, 240);
        // Down from item 0 lands on the first item of the second row, whose index equals the
        // column count. Twelve items fill a second row at either width.
        QCOMPARE(FocusRule::step(FocusRule::gridRows(12, columns), 0, Direction::down), down);
    }
};

QUELO_TEST(FocusRuleTest)
#include "FocusRuleTest.moc"
