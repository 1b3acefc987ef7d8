#include "kit/FlingPace.h"
#include "TestRegistry.h"

#include <QSignalSpy>
#include <QTest>

// When a view scrolls too fast for its covers: measured in covers coming into view a second over
// the latest movement, with room between speeding up and slowing down.
class FlingPaceTest : public QObject
{
    Q_OBJECT

private slots:
    void followsTheSpeed_data()
    {
        // (ms, position) on a grid of rows 335 high with five covers each: a cover every 67 px.
        QTest::addColumn<QList<QPointF>>("moves");
        QTest::addColumn<bool>("fast");
        QTest::newRow("one move says nothing") << QList<QPointF>{{0, 5000}} << false;
        QTest::newRow("a jump after a pause") << QList<QPointF>{{0, 0}, {5000, 50000}} << false;
        QTest::newRow("flick at its top speed, 2,500 px/s") << QList<QPointF>{{0, 0}, {16, 40}, {32, 80}, {48, 120}, {64, 160}}
                                                            << false;
        QTest::newRow("a key held, a row every 40 ms") << QList<QPointF>{{0, 0}, {40, 335}, {80, 670}, {120, 1005}, {160, 1340}}
                                                       << false;
        QTest::newRow("scroll bar dragged, 20,000 px/s") << QList<QPointF>{{0, 0}, {16, 320}, {32, 640}, {48, 960}} << true;
        QTest::newRow("backwards counts alike") << QList<QPointF>{{0, 9000}, {16, 8680}, {32, 8360}} << true;
        QTest::newRow("between the limits stays fast") << QList<QPointF>{{0, 0}, {16, 320}, {32, 640}, {132, 1900}, {232, 3200}}
                                                       << true;
        QTest::newRow("slowed down") << QList<QPointF>{{0, 0}, {16, 320}, {32, 640}, {132, 700}, {232, 760}} << false;
    }
    void followsTheSpeed()
    {
        QFETCH(QList<QPointF>, moves);
        QFETCH(bool, fast);
        FlingPace pace;
        pace.setCoverSpacing(67);
        for (const QPointF &move : moves)
            pace.move(move.y(), qint64(move.x()));
        QCOMPARE(pace.fast(), fast);
    }

    // A view that stops (no more movement) is slow at once, whatever its last speed.
    void stoppingEndsTheFling()
    {
        FlingPace pace;
        pace.setCoverSpacing(67);
        QSignalSpy changes(&pace, &FlingPace::fastChanged);
        for (int frame = 1; frame <= 10 && !pace.fast(); ++frame) {
            pace.setPosition(frame * 2000.0);
            QTest::qWait(16);
        }
        QVERIFY(pace.fast());
        QTRY_VERIFY_WITH_TIMEOUT(!pace.fast(), FlingPace::stillMs * 5);
        QCOMPARE(changes.count(), 2);
    }
};

QUELO_TEST(FlingPaceTest)
#include "FlingPaceTest.moc"
