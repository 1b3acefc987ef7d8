#include "model/DataService.h"
#include "shell/QueloShellState.h"
#include "shell/ShellPages.h"
#include "TestRegistry.h"
#include "UiHarness.h"

#include <QAccessible>
#include <QQmlContext>
#include <QQuickItem>
#include <QTest>

#include <memory>

// The table of pages drives the ready screen alike: the dock has one item per page, with its icon
// and name, and Ctrl and the page's number show that page's own QML file in the page area.
class PageTableTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<UiHarness> ui;

    QueloShellState *shell() const { return qobject_cast<QueloShellState *>(ui->find(QStringLiteral("shellState"))); }

    // The QML files of the pages in the page area (the outgoing one too while it fades).
    QList<QUrl> pagesInTheArea() const
    {
        QList<QUrl> files;
        for (QQuickItem *slot : ui->item(QStringLiteral("pages"))->childItems()) {
            if (auto *page = slot->property("page").value<QQuickItem *>())
                files << qmlContext(page)->baseUrl();
        }
        return files;
    }

private slots:
    void initTestCase()
    {
        DataService::settings()->setUserName(QStringLiteral("Tester"));
        ui = std::make_unique<UiHarness>();
        QVERIFY(ui->waitUntilReady());
    }

    void cleanupTestCase() { ui.reset(); }

    void theDockHasOneItemPerPage()
    {
        QCOMPARE(ui->property(QStringLiteral("dockZone"), "count").toInt(), ShellPages::count());
        QVERIFY(!ui->find(QStringLiteral("dockItem%1").arg(ShellPages::count())));
    }

    void everyPageIsShownByItsDockItemAndItsNumber_data()
    {
        QTest::addColumn<int>("index");
        // Backwards, so that every page is shown coming from another one.
        for (int index = ShellPages::count() - 1; index >= 0; --index)
            QTest::newRow(qPrintable(ShellPages::name(index))) << index;
    }
    void everyPageIsShownByItsDockItemAndItsNumber()
    {
        QFETCH(int, index);
        const QVariantMap page = shell()->pages().at(index).toMap();
        const QUrl file = ShellPages::component(index);
        QVERIFY(file.isValid());

        QQuickItem *dockItem = ui->item(QStringLiteral("dockItem%1").arg(index));
        QVERIFY(dockItem);
        QCOMPARE(dockItem->property("icon").toString(), page.value(QStringLiteral("icon")).toString());
        QAccessibleInterface *element = QAccessible::queryAccessibleInterface(dockItem);
        QVERIFY(element);
        QCOMPARE(element->text(QAccessible::Name), ShellPages::name(index));

        ui->press(Qt::Key(Qt::Key_1 + index), Qt::ControlModifier);
        QTRY_COMPARE(shell()->currentTab(), index);
        QTRY_COMPARE(pagesInTheArea(), QList<QUrl>{file});
        QVERIFY(dockItem->property("isActive").toBool());
        QCOMPARE(shell()->statusMessage(), ShellPages::name(index));
    }

    void theNumberPastTheLastPageShowsNothing()
    {
        ui->press(Qt::Key_1, Qt::ControlModifier);
        QTRY_COMPARE(pagesInTheArea(), QList<QUrl>{ShellPages::component(0)});
        ui->press(Qt::Key(Qt::Key_1 + ShellPages::count()), Qt::ControlModifier);
        QVERIFY(ui->waitUntilStill());
        QCOMPARE(shell()->currentTab(), 0);
        QCOMPARE(pagesInTheArea(), QList<QUrl>{ShellPages::component(0)});
    }
};

QUELO_TEST(PageTableTest)
#include "PageTableTest.moc"
