#include "FakeWindowControl.h"
#include "TestRegistry.h"
#include "WindowPreparation.h"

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
        QTest::newRow("normal") << false << false << false << QRect(0, 0, 1920, 1080) << QPoint(320, 180);
        QTest::newRow("maximised") << false << true << false << QRect(0, 0, 1920, 1080) << QPoint(320, 180);
        QTest::newRow("minimised") << false << false << true << QRect(0, 0, 1920, 1080) << QPoint(320, 180);
        QTest::newRow("full screen") << true << false << false << QRect(0, 0, 1920, 1080) << QPoint(320, 180);
        QTest::newRow("second display, taskbar at top") << false << false << false << QRect(1920, 40, 2560, 1400)
                                                        << QPoint(1920 + 640, 40 + 340);
        QTest::newRow("display smaller than window") << false << false << false << QRect(0, 0, 1024, 600)
                                                     << QPoint(-128, -60);
    }
    void endsNormalSizedAndCentredBeforeShowing()
    {
        QFETCH(bool, fullScreen);
        QFETCH(bool, maximized);
        QFETCH(bool, minimized);
        QFETCH(QRect, visibleArea);
        QFETCH(QPoint, topLeft);
        FakeWindowControl window;
        window.fullScreen = fullScreen;
        window.maximized = maximized;
        window.minimized = minimized;
        window.visibleArea = visibleArea;
        bool shownWhilePreparing = false;
        WindowPreparation::run(window, [&] {
            shownWhilePreparing = window.visible;
            WindowPreparation::showAndFocus(window);
        });
        QVERIFY(!shownWhilePreparing);
        QVERIFY(!window.fullScreen && !window.maximized && !window.minimized);
        QCOMPARE(window.geometry, QRect(topLeft, QSize(1280, 720)));
        QCOMPARE(window.minimumSize, QSize(1000, 600));
        QCOMPARE(window.calls.first(), QStringLiteral("hideTitleBar"));
        QCOMPARE(window.calls.mid(window.calls.size() - 2), QStringList({"show", "focus"}));
        QVERIFY(window.calls.indexOf(QStringLiteral("setSize")) < window.calls.indexOf(QStringLiteral("setPosition")));
    }
};

QUELO_TEST(WindowPreparationTest)
#include "WindowPreparationTest.moc"
