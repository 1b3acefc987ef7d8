#include "TestEnvironment.h"
#include "TestRegistry.h"

#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>
#include <memory>

namespace {
const char *hostQml =
    "import QtQuick\n"
    "import Quelo.Shell\n"
    "Item {\n"
    "    property alias place: place\n"
    "    ScreenPlace {\n"
    "        id: place\n"
    "        properties: ({ label: \"made\" })\n"
    "        inBackground: true\n"
    "    }\n"
    "}\n";
}

// A screen made from its file in the background, then wanted on screen before it is done.
class ScreenPlaceTest : public QObject
{
    Q_OBJECT

private slots:
    void aHurriedScreenIsMadeAtOnceWithItsProperties_data()
    {
        QTest::addColumn<bool>("fileRead");
        QTest::newRow("while its file is read") << false;
        QTest::newRow("while it is made") << true;
    }
    void aHurriedScreenIsMadeAtOnceWithItsProperties()
    {
        QFETCH(bool, fileRead);
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        const QString file = TestEnvironment::makeFolder(QStringLiteral("screens")) + QStringLiteral("/Screen.qml");
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("import QtQuick\nItem { required property string label }\n");
        out.close();

        // A controller that never gives time: what is made in the background waits until hurried.
        QQmlEngine engine;
        QQmlIncubationController paused;
        engine.setIncubationController(&paused);
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        component.setData(hostQml, QUrl(QStringLiteral("qrc:/host.qml")));
        std::unique_ptr<QObject> host(component.create());
        QVERIFY2(host, qPrintable(component.errorString()));
        auto *place = host->property("place").value<QQuickItem *>();
        place->setProperty("file", QUrl::fromLocalFile(file));
        place->setProperty("wanted", true);
        if (fileRead)
            QTRY_COMPARE(paused.incubatingObjectCount(), 1);
        QVERIFY(!place->property("item").value<QObject *>());

        place->setProperty("inBackground", false);
        auto *screen = place->property("item").value<QObject *>();
        QVERIFY(screen);
        QCOMPARE(screen->property("label").toString(), QStringLiteral("made"));
    }
};

QUELO_TEST(ScreenPlaceTest)
#include "ScreenPlaceTest.moc"
