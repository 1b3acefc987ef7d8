#include "shell/MenuPlacement.h"
#include "TestRegistry.h"

#include <QTest>

class MenuPlacementTest : public QObject
{
    Q_OBJECT

private slots:
    void menuStaysInsideTheWindow_data()
    {
        QTest::addColumn<QPointF>("pointer");
        QTest::addColumn<QPointF>("expected");
        // A 180 x 176 menu in a 1280 x 720 window.
        QTest::newRow("open space: at the pointer") << QPointF(400, 300) << QPointF(400, 300);
        QTest::newRow("near the right edge") << QPointF(1270, 300) << QPointF(1092, 300);
        QTest::newRow("near the bottom edge") << QPointF(400, 700) << QPointF(400, 536);
        QTest::newRow("bottom-right corner") << QPointF(1279, 719) << QPointF(1092, 536);
        QTest::newRow("exactly fits") << QPointF(1092, 536) << QPointF(1092, 536);
        QTest::newRow("top-left corner") << QPointF(0, 0) << QPointF(8, 8);
    }
    void menuStaysInsideTheWindow()
    {
        QFETCH(QPointF, pointer);
        QFETCH(QPointF, expected);
        const QSizeF menu(180, 176);
        const QSizeF window(1280, 720);
        const QPointF placed = MenuPlacement::placeInside(pointer, menu, window);
        QCOMPARE(placed, expected);
        QVERIFY(QRectF(QPointF(0, 0), window).contains(QRectF(placed, menu)));
    }

    void menuLargerThanTheWindowStartsAtItsEdge()
    {
        QCOMPARE(MenuPlacement::placeInside(QPointF(50, 50), QSizeF(180, 176), QSizeF(150, 100)), QPointF(0, 0));
    }
};

QUELO_TEST(MenuPlacementTest)
#include "MenuPlacementTest.moc"
