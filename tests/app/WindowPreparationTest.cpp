/*
 * Runs the window preparation against FakeWindowControl, which records calls and keeps the
 * resulting state. The table test starts from different window states and display areas, then
 * checks the final geometry and the order of the calls. The second test covers showing straight
 * into full screen.
 */
#include "FakeWindowControl.h"
#include "TestRegistry.h"
#include "app/WindowPreparation.h"

#include <QTest>

class WindowPreparationTest : public QObject
{
    Q_OBJECT

private slots:
    void endsNormalSizedAndCentredBeforeShowing_data()
    {
        QTest::addColumn<bool>("fullScreen");
        QTest::addColumn<bool>("maximized");
        QTest::addColumn<bool>("minimized");
        QTest::addColumn<QRect>("visibleArea");
        QTest::addColumn<QPoint>("topLeft");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("minimumSize");
        const QRect fullHd(0, 0, 1920, 1080);
        const QSize start(1280, 720);
        const QSize least(1000, 600);
        // Centred on the visible area: (1920 - 1280) / 2 = 320 and (1080 - 720) / 2 = 180. The
        // next three rows expect the same result from another starting state.
        QTest::newRow("normal") << false << false << false << fullHd << QPoint(320, 180) << start << least;
        QTest::newRow("maximised") << false << true << false << fullHd << QPoint(320, 180) << start << least;
        QTest::newRow("minimised") << false << false << true << fullHd << QPoint(320, 180) << start << least;
        QTest::newRow("full screen") << true << false << false << fullHd << QPoint(320, 180) << start << least;
        // The area's own origin is added to the centring offset: (2560 - 1280) / 2 = 640 across
        // and (1400 - 720) / 2 = 340 down.
        QTest::newRow("second display, taskbar at top") << false << false << false << QRect(1920, 40, 2560, 1400)
                                                        << QPoint(1920 + 640, 40 + 340) << start << least;
        // The start size is cut to the area, 1024 by 600, which still holds the least size, so the
        // minimum stays.
        QTest::newRow("display smaller than window") << false << false << false << QRect(0, 0, 1024, 600)
                                                     << QPoint(0, 0) << QSize(1024, 600) << least;
        // The area is 568 high, less than the least height of 600, so the minimum shrinks in that
        // direction alone.
        QTest::newRow("small display, taskbar at top") << false << false << false << QRect(0, 32, 1024, 568)
                                                       << QPoint(0, 32) << QSize(1024, 568) << QSize(1000, 568);
        // A display left of the main one has a negative origin, and here both directions of the
        // minimum shrink.
        QTest::newRow("second display smaller than minimum") << false << false << false << QRect(-800, 0, 800, 480)
                                                             << QPoint(-800, 0) << QSize(800, 480) << QSize(800, 480);
        // Each direction is limited by itself: the width is cut to 1100, the height stays 720, and
        // the top is (1920 - 720) / 2 = 600.
        QTest::newRow("only taller than window") << false << false << false << QRect(0, 0, 1100, 1920)
                                                 << QPoint(0, 600) << QSize(1100, 720) << least;
    }
    void endsNormalSizedAndCentredBeforeShowing()
    {
        QFETCH(bool, fullScreen);
        QFETCH(bool, maximized);
        QFETCH(bool, minimized);
        QFETCH(QRect, visibleArea);
        QFETCH(QPoint, topLeft);
        QFETCH(QSize, size);
        QFETCH(QSize, minimumSize);
        FakeWindowControl window;
        window.fullScreen = fullScreen;
        window.maximized = maximized;
        window.minimized = minimized;
        window.visibleArea = visibleArea;
        bool shownWhilePreparing = false;
        WindowPreparation::run(window, [&] {
            // Read at the moment the callback runs, before it shows the window, so a show during
            // the preparation would be caught.
            shownWhilePreparing = window.visible;
            WindowPreparation::showAndFocus(window);
        });
        QVERIFY(!shownWhilePreparing);
        QVERIFY(!window.fullScreen && !window.maximized && !window.minimized);
        QCOMPARE(window.geometry, QRect(topLeft, size));
        QVERIFY(visibleArea.contains(window.geometry));
        QCOMPARE(window.minimumSize, minimumSize);
        QCOMPARE(window.calls.first(), QStringLiteral("hideTitleBar"));
        // The callback's calls come last, so nothing may touch the window after it has been shown
        // and focused.
        QCOMPARE(window.calls.mid(window.calls.size() - 2), QStringList({"show", "focus"}));
        QVERIFY(window.calls.indexOf(QStringLiteral("setMinimumSize")) < window.calls.indexOf(QStringLiteral("setSize")));
        QVERIFY(window.calls.indexOf(QStringLiteral("setSize")) < window.calls.indexOf(QStringLiteral("setPosition")));
    }

    // A full screen chosen in an earlier run comes back as the window shows.
    void showsFullScreenWhenAsked()
    {
        FakeWindowControl window;
        WindowPreparation::showAndFocus(window, true);
        QVERIFY(window.fullScreen);
        // Full screen is entered before the window is shown, so it never appears at its normal
        // size first.
        QCOMPARE(window.calls, (QStringList{"enterFullScreen", "show", "focus"}));
    }
};

QUELO_TEST(WindowPreparationTest)
#include "WindowPreparationTest.moc"
