/*
 * Loads the whole window through UiHarness and checks what shows from outside: warnings, size,
 * theme and edge resizing. Each test builds its own harness, and state that must apply from the
 * start is set before that.
 */
#include "model/DataService.h"
#include "FakeWindowControl.h"
#include "TestEnvironment.h"
#include "TestRegistry.h"
#include "UiHarness.h"

#include <QTest>

class RootWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void loadsWithoutWarnings()
    {
        // Set before the harness loads the window, so that a warning during loading fails the test
        // as well.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        UiHarness ui;
        QCOMPARE(ui.window()->title(), QStringLiteral("Project Quelo"));
        QVERIFY(ui.window()->flags() & Qt::FramelessWindowHint);
        QCOMPARE(ui.window()->minimumSize(), QSize(1000, 600));
        QVERIFY(ui.waitUntilReady());
        QVERIFY(ui.waitUntilStill());
    }

    void paintsTheStoredModesTheme()
    {
        // Stored before the harness exists, so the window has to pick the mode up while it loads.
        DataService::settings()->setDarkMode(true);
        UiHarness ui;
        QObject *themeState = ui.find(QStringLiteral("themeState"));
        QVERIFY(themeState);
        QCOMPARE(themeState->property("isDarkMode").toBool(), true);
        const QImage frame = ui.window()->grabWindow();
        QCOMPARE(frame.pixelColor(5, 5), QColor::fromRgba(0xFF0B0F19));
    }

    void windowEdgesStartANativeResize()
    {
        UiHarness ui;
        FakeWindowControl window;
        // Installed after the harness is built, so the calls compared below exclude anything done
        // during construction. The exact list also shows that the release adds no second call.
        WindowControl::setCurrent(&window);
        QTest::mousePress(ui.window(), Qt::LeftButton, {}, QPoint(1278, 360));
        QTest::mouseRelease(ui.window(), Qt::LeftButton, {}, QPoint(1278, 360));
        QCOMPARE(window.calls, QStringList({"startResizing"}));
    }
};

QUELO_TEST(RootWindowTest)
#include "RootWindowTest.moc"
