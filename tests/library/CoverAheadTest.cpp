/*
 * Feeds tables of input to two calculations of CoverAhead and compares the results exactly, the
 * order of rows included. Qt Test runs each check once for each row of the _data function of the
 * same name, so the column names there and in QFETCH must agree.
 */
#include "library/CoverAhead.h"
#include "TestRegistry.h"

#include <QTest>

// Which rows of a grid are decoded ahead, and how much the cache of decoded covers holds.
class CoverAheadTest : public QObject
{
    Q_OBJECT

private slots:
    void wantsTheRowsInViewThenThoseAhead_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<bool>("down");
        QTest::addColumn<QList<int>>("rows");
        QTest::newRow("down: the view from its far end, three ahead, one behind") << 10 << 11 << true << QList<int>{11, 10, 12, 13, 14, 9};
        QTest::newRow("up: the same the other way") << 10 << 11 << false << QList<int>{10, 11, 9, 8, 7, 12};
        // Rows before the first are left out: nothing lies ahead of row 0, so only row 2, the one
        // behind, follows the view.
        QTest::newRow("at the top, going up") << 0 << 1 << false << QList<int>{0, 1, 2};
        // Of the three rows ahead only 19 exists, as the test passes 20 rows.
        QTest::newRow("near the end, going down") << 17 << 18 << true << QList<int>{18, 17, 19, 16};
    }
    void wantsTheRowsInViewThenThoseAhead()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(bool, down);
        QFETCH(QList<int>, rows);
        QCOMPARE(CoverAhead::wantedRows(first, last, 20, down), rows);
    }

    void cacheFollowsTilesAndScreen_data()
    {
        QTest::addColumn<QSize>("cell");
        QTest::addColumn<QSize>("decoded");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<qint64>("bytes");
        const qint64 mb = 1024 * 1024;
        // 1920 x 1080 with cells of 244 x 335: 8 x 4 covers a screen, six screens of 254 x 362.
        QTest::newRow("full HD, default tiles") << QSize(244, 335) << QSize(254, 362) << QSize(1920, 1080) << qint64(6 * 32 * 254 * 362 * 4);
        // 4 x 2 cells cover this screen; six screens of 128 x 181 at 4 bytes a pixel come to about
        // 4 MB, below the floor.
        QTest::newRow("small screen, big tiles: the floor") << QSize(400, 560) << QSize(128, 181) << QSize(1280, 720) << 16 * mb;
        // 16 x 7 cells, six screens: about 236 MB, cut to 192.
        QTest::newRow("4K, default tiles: the ceiling") << QSize(244, 335) << QSize(254, 362) << QSize(3840, 2160) << 192 * mb;
        QTest::newRow("no tiles yet") << QSize() << QSize() << QSize(1920, 1080) << qint64(64) * mb;
    }
    void cacheFollowsTilesAndScreen()
    {
        QFETCH(QSize, cell);
        QFETCH(QSize, decoded);
        QFETCH(QSize, screen);
        QFETCH(qint64, bytes);
        QCOMPARE(CoverAhead::cacheBytes(cell, decoded, screen), bytes);
    }
};

QUELO_TEST(CoverAheadTest)
#include "CoverAheadTest.moc"
