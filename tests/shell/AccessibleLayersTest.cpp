#include "model/DataService.h"
#include "LibrarySeed.h"
#include "kit/AccessibleWindow.h"
#include "shell/GameContextMenuState.h"
#include "shell/QueloShellState.h"
#include "TestEnvironment.h"
#include "TestRegistry.h"
#include "UiHarness.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace {
// Every item whose element a screen reader reaches from the window, walking down its children.
QSet<QObject *> reachable(QQuickWindow *window)
{
    QSet<QObject *> found;
    QList<QAccessibleInterface *> open = {QAccessible::queryAccessibleInterface(window)};
    while (!open.isEmpty()) {
        QAccessibleInterface *element = open.takeLast();
        for (int i = 0; element && i < element->childCount(); ++i) {
            if (QAccessibleInterface *child = element->child(i)) {
                found.insert(child->object());
                open.append(child);
            }
        }
    }
    return found;
}

// The window's own elements, in order.
QList<QObject *> windowChildren(QQuickWindow *window)
{
    QList<QObject *> children;
    QAccessibleInterface *element = QAccessible::queryAccessibleInterface(window);
    for (int i = 0; i < element->childCount(); ++i)
        children.append(element->child(i)->object());
    return children;
}

// The element a screen reader hears of when Qt's focus is on the item: the item's own, or the
// nearest one around it.
QObject *spokenFor(QQuickItem *item)
{
    for (QQuickItem *at = item; at; at = at->parentItem()) {
        if (QAccessibleInterface *element = QAccessible::queryAccessibleInterface(at))
            return element->object();
    }
    return nullptr;
}
}

// While a layer holds the keys (a dialog, a game's details, the control centre), a screen reader
// reaches only the layer: the cards and the page's controls behind it are not the window's, the
// control with the focus is. Closed, the layer gives the whole window back.
class AccessibleLayersTest : public QObject
{
    Q_OBJECT

    static QueloShellState *shell(UiHarness &ui) { return qobject_cast<QueloShellState *>(ui.find(QStringLiteral("shellState"))); }

private slots:
    void init() { TestEnvironment::freshStore(); }

    void onlyTheLayerIsReached()
    {
        struct Layer {
            const char *name;
            const char *start;  // "details" or "menu" of the first game, the "control centre", or none
            const char *click;  // then
            const char *shown;  // what shows once the layer is open
            int escapes;        // that close it all again
        };
        const Layer layers[] = {
            {"details", "details", "", "detailPanel", 1},
            {"game settings", "details", "detailSettingsButton", "gameSettingsDialog", 2},
            {"game's menu", "menu", "", "gameContextMenu", 1},
            {"removal question", "menu", "contextMenuRemove", "removeGameDialog", 1},
            {"import dialog", "", "importGamesButton", "importDialog", 1},
            {"add game dialog", "", "addGameButton", "addGameDialog", 1},
            {"control centre", "control centre", "", "controlCenterPanel", 1},
        };
        LibrarySeed::storeMixedLibrary();
        UiHarness ui;
        QVERIFY(ui.waitUntilReady());
        QVERIFY(ui.waitUntilShown(QStringLiteral("gameCard_0")));
        QQuickWindow *window = ui.window();
        const QList<QObject *> whole = windowChildren(window);
        const QList<QObject *> behind = {spokenFor(ui.item(QStringLiteral("gameCard_0"))),
                                         spokenFor(ui.item(QStringLiteral("importGamesButton"))),
                                         spokenFor(ui.item(QStringLiteral("rescanButton")))};
        QVERIFY(!behind.contains(nullptr));
        for (QObject *element : behind)
            QVERIFY(reachable(window).contains(element));
        const auto focusReached = [window] { return reachable(window).contains(spokenFor(window->activeFocusItem())); };

        for (const Layer &layer : layers) {
            const QByteArray name = layer.name;
            if (qstrcmp(layer.start, "details") == 0)
                shell(ui)->openDetails(TestEnvironment::games()->at(0));
            else if (qstrcmp(layer.start, "menu") == 0)
                shell(ui)->gameContextMenu()->showGameContextMenu(TestEnvironment::games()->at(0), QPointF(400, 300));
            else if (qstrcmp(layer.start, "control centre") == 0)
                shell(ui)->toggleControlCenter();
            if (*layer.click) {
                QVERIFY2(ui.waitUntilShown(QString::fromLatin1(layer.click)), name);
                QVERIFY2(ui.click(QString::fromLatin1(layer.click)), name);
            }
            QVERIFY2(ui.waitUntilShown(QString::fromLatin1(layer.shown)), name);
            // The control with the focus is reached, nothing behind the layer is.
            QVERIFY2(UiHarness::waitFor([&] { return AccessibleWindow::modalArea(window) && focusReached(); }), name);
            const QSet<QObject *> inLayer = reachable(window);
            for (QObject *element : behind)
                QVERIFY2(!inLayer.contains(element), name + " lets this be reached: " + element->objectName().toUtf8());
            QVERIFY2(windowChildren(window).size() < whole.size(), name);

            for (int i = 1; i < layer.escapes; ++i) {  // from a layer to the one below it
                QObject *before = AccessibleWindow::modalArea(window);
                ui.press(Qt::Key_Escape);
                QVERIFY2(UiHarness::waitFor([&] {
                    return AccessibleWindow::modalArea(window) && AccessibleWindow::modalArea(window) != before
                           && focusReached();
                }), name);
            }
            ui.press(Qt::Key_Escape);
            QVERIFY2(UiHarness::waitFor([&] { return !AccessibleWindow::modalArea(window); }), name);
            QVERIFY2(UiHarness::waitFor([&] { return windowChildren(window) == whole; }), name);
        }
    }
};

QUELO_TEST(AccessibleLayersTest)
#include "AccessibleLayersTest.moc"
