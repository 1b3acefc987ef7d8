#include "FlingPace.h"
#include "TestRegistry.h"

#include <QSignalSpy>
#include <QTest>

// When a view scrolls too fast for its covers: measured in view lengths a second over the latest
// movement, with room between speeding up and slowing down.
class FlingPaceTest : public QObject
{
    Q_OBJECT

private slots:
    void followsTheSpeed_data()
    {
        QTest::addColumn<QList<QPointF>>("moves");  // (ms, position) on a view 500 long
        QTest::addColumn<bool>("fast");
        QTest::newRow("one move says nothing") << QList<QPointF>{{0, 5000}} << false;
        QTest::newRow("a jump after a pause") << QList<QPointF>{{0, 0}, {5000, 50000}} << false;
        QTest::newRow("flick at its top speed, 2,500 px/s") << QList<QPointF>{{0, 0}, {16, 40}, {32, 80}, {48, 120}, {64, 160}}
                                                            << false;
        QTest::newRow("scroll bar dragged, 10 lengths/s") << QList<QPointF>{{0, 0}, {16, 80}, {32, 160}, {48, 240}} << true;
        QTest::newRow("backwards counts alike") << QList<QPointF>{{0, 9000}, {16, 8920}, {32, 8840}} << true;
        QTest::newRow("between the limits stays fast") << QList<QPointF>{{0, 0}, {16, 80}, {32, 160}, {132, 360}, {232, 560}}
                                                       << true;
        QTest::newRow("slowed down") << QList<QPointF>{{0, 0}, {16, 80}, {32, 160}, {132, 170}, {232, 180}} << false;
    }
    void followsTheSpeed()
    {
        QFETCH(QList<QPointF>, moves);
        QFETCH(bool, fast);
        FlingPace pace;
        pace.setExtent(500);
        for (const QPointF &move : moves)
            pace.move(move.y(), qint64(move.x()));
        QCOMPARE(pace.fast(), fast);
    }

    // A view that stops (no more movement) is slow at once, whatever its last speed.
    void stoppingEndsTheFling()
    {
        FlingPace pace;
        pace.setExtent(500);
        QSignalSpy changes(&pace, &FlingPace::fastChanged);
        for (int frame = 1; frame <= 10 && !pace.fast(); ++frame) {
            pace.setPosition(frame * 500.0);
            QTest::qWait(16);
        }
        QVERIFY(pace.fast());
        QTRY_VERIFY_WITH_TIMEOUT(!pace.fast(), FlingPace::stillMs * 5);
        QCOMPARE(changes.count(), 2);
    }
};

QUELO_TEST(FlingPaceTest)
#include "FlingPaceTest.moc"
