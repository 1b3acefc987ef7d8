#include "platform/QueloAudio.h"
#include "TestRegistry.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <memory>

namespace {
const char *controlsQml =
    "import QtQuick\n"
    "import Quelo.Kit\n"
    "import Quelo.Shell\n"
    "import Quelo.App\n"
    "Window {\n"
    "    width: 400; height: 200; visible: true\n"
    "    property int taps: 0\n"
    "    ThemeState { id: app }\n"
    "    Row {\n"
    "        x: 50; y: 50; spacing: 40\n"
    "        GlassIconButton { objectName: \"glass\"; icon: \"home_rounded\"; theme: app.currentTheme; onTap: taps++ }\n"
    "        CloudDockItem { objectName: \"dock\"; icon: \"group_rounded\"; theme: app.currentTheme; onTap: taps++ }\n"
    "        WindowControlIcon { objectName: \"window\"; icon: \"close\"; isClose: true; color: \"black\"; onTap: taps++ }\n"
    "        ViewToggleIcon { objectName: \"toggle\"; icon: \"view_list_rounded\"; theme: app.currentTheme; onTap: taps++ }\n"
    "    }\n"
    "}\n";

int cue(QueloAudio::Cue c)
{
    return QueloAudio::count(c);
}
}

class GlassControlsTest : public QObject
{
    Q_OBJECT

    QQmlEngine *m_engine = nullptr;
    std::unique_ptr<QQuickWindow> m_window;

    QQuickItem *control(const QString &name) { return m_window->findChild<QQuickItem *>(name); }
    QPoint centre(QQuickItem *item) { return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint(); }

private slots:
    void init()
    {
        m_engine = new QQmlEngine(this);
        m_engine->addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(m_engine);
        component.setData(controlsQml, QUrl(QStringLiteral("qrc:/controls.qml")));
        m_window.reset(qobject_cast<QQuickWindow *>(component.create()));
        QVERIFY2(m_window, qPrintable(component.errorString()));
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QTest::mouseMove(m_window.get(), QPoint(5, 5));
        QueloAudio::resetCounts();
    }
    void cleanup()
    {
        m_window.reset();
        delete m_engine;
    }

    void completedClickRunsTheAction_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("ownClicks");
        QTest::newRow("GlassIconButton plays the click") << "glass" << 1;
        QTest::newRow("CloudDockItem leaves it to its owner") << "dock" << 0;
        QTest::newRow("WindowControlIcon leaves it to its owner") << "window" << 0;
    }
    void completedClickRunsTheAction()
    {
        QFETCH(QString, name);
        QFETCH(int, ownClicks);
        QQuickItem *item = control(name);
        QVERIFY(item);
        const QPoint at = centre(item);

        QTest::mouseMove(m_window.get(), at);
        QTRY_VERIFY(item->property("isHovered").toBool());
        QCOMPARE(cue(QueloAudio::Cue::selectionClick), 1);

        QTest::mousePress(m_window.get(), Qt::LeftButton, {}, at);
        QVERIFY(item->property("isPressed").toBool());
        QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, at);
        QVERIFY(!item->property("isPressed").toBool());
        QVERIFY(item->property("isHovered").toBool());
        QCOMPARE(m_window->property("taps").toInt(), 1);
        QCOMPARE(cue(QueloAudio::Cue::click), ownClicks);
    }

    void pressDraggedOffRunsNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("glass") << "glass";
        QTest::newRow("dock") << "dock";
        QTest::newRow("window") << "window";
    }
    void pressDraggedOffRunsNothing()
    {
        QFETCH(QString, name);
        QQuickItem *item = control(name);
        const QPoint at = centre(item);
        QTest::mouseMove(m_window.get(), at);
        QTest::mousePress(m_window.get(), Qt::LeftButton, {}, at);
        QTest::mouseMove(m_window.get(), QPoint(at.x(), 180));
        QTRY_VERIFY(!item->property("isHovered").toBool());
        QVERIFY(!item->property("isPressed").toBool());
        // Back over the control before letting go: the press was cancelled when it left.
        QTest::mouseMove(m_window.get(), at);
        QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, at);
        QCOMPARE(m_window->property("taps").toInt(), 0);
        QCOMPARE(cue(QueloAudio::Cue::click), 0);
    }

    void glassButtonScalesWithItsState()
    {
        QQuickItem *item = control(QStringLiteral("glass"));
        const QPoint at = centre(item);
        QCOMPARE(item->scale(), 1.0);
        QTest::mouseMove(m_window.get(), at);
        QTRY_COMPARE(item->scale(), 1.1);
        QTest::mousePress(m_window.get(), Qt::LeftButton, {}, at);
        QTRY_COMPARE(item->scale(), 0.9);
        QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, at);
        QTRY_COMPARE(item->scale(), 1.1);
    }

    void viewToggleClickPlaysTheClickEachTime()
    {
        QQuickItem *item = control(QStringLiteral("toggle"));
        item->setProperty("isActive", true);
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centre(item));
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centre(item));
        QCOMPARE(m_window->property("taps").toInt(), 2);
        QCOMPARE(cue(QueloAudio::Cue::click), 2);
        QCOMPARE(cue(QueloAudio::Cue::selectionClick), 0);
    }
};

QUELO_TEST(GlassControlsTest)
#include "GlassControlsTest.moc"
