/*
 * Builds a folder of 19 empty-handed games for three systems, scans it through the import dialog,
 * and then walks the preview with Down, Up, Enter and Space. Boxes and games share one run of key
 * indexes, which the focused item's name carries as its number, while the model counts rows for
 * the games alone. The steps depend on each other: every part starts from the focus and the ticks
 * the part before it left behind.
 */
#include "model/DataService.h"
#include "FakeFileDialogs.h"
#include "FolderFixture.h"
#include "import/ImportDialogState.h"
#include "import/ImportPreview.h"
#include "shell/QueloShellState.h"
#include "TestRegistry.h"
#include "UiHarness.h"

#include <QQuickItem>
#include <QTest>

// The import preview of a ROM folder that holds several systems, by the keyboard alone: each
// system's tick box takes the focus ring before its games, and Enter (A on a controller) ticks or
// unticks all of them.
class ImportPreviewKeysTest : public QObject
{
    Q_OBJECT

private slots:
    void aSystemsTickBoxIsReachedAndToggledByKeys()
    {
        QStringList tree;
        for (int i = 1; i <= 3; ++i)
            tree << QStringLiteral("nes/Road %1 (USA).nes").arg(i);
        // The number is padded to two digits, so 1 gives "Field 01". This is the long group, which
        // makes the list taller than its view.
        for (int i = 1; i <= 14; ++i)
            tree << QStringLiteral("snes/Field %1 (Europe).sfc").arg(i, 2, 10, QLatin1Char('0'));
        for (int i = 1; i <= 2; ++i)
            tree << QStringLiteral("gba/Pocket %1 (Japan).gba").arg(i);
        const QString root = FolderFixture::build(QStringLiteral("preview-keys"), tree);
        DataService::settings()->setUserName(QStringLiteral("Mira"));
        ScopedDouble<FakeFileDialogs, FileDialogs> dialogs;
        // The prepared answer stands in for the user's choice of folder, so it has to be queued
        // before pickRomFolder asks for one.
        dialogs.fake.answers << FakeFileDialogs::Prepared{root, {}};

        UiHarness ui;
        QVERIFY(ui.waitUntilReady());
        auto *importer = qobject_cast<ImportDialogState *>(ui.find(QStringLiteral("importState")));
        QVERIFY(importer);
        QVERIFY(ui.click(QStringLiteral("importGamesButton")));
        QTRY_VERIFY(ui.property(QStringLiteral("importDialog"), "opened").toBool());
        importer->chooseSource(ImportDialogState::romFolderSource);
        importer->pickRomFolder();
        importer->scanRomFolder();
        QTRY_COMPARE(importer->stage(), ImportDialogState::Stage::preview);
        ImportPreviewModel *preview = importer->preview();
        QCOMPARE(preview->rowCount(), 19);
        QCOMPARE(preview->systemCount(), 3);
        QVERIFY(ui.waitUntilShown(QStringLiteral("importPreviewList")));

        // The keys' order: each box, then its games; the last system's box lies below the view.
        const QString last = preview->rows().last().game.console;
        // Two boxes stand before the last one, so its key index is its first row plus 2. If the
        // system with 14 games came last, its first row would be 5, its box key 7 and its first
        // game key 8.
        const int lastBox = preview->keyIndexOfSystem(last);
        const int lastFirstRow = preview->rowOfKeyIndex(lastBox);
        QCOMPARE(lastBox, lastFirstRow + 2);
        QCOMPARE(preview->keyIndexOfRow(lastFirstRow), lastBox + 1);
        QTRY_COMPARE(ui.focusedItem(), QStringLiteral("importDialog 0"));
        ui.press(Qt::Key_Down);  // shows the ring on the first system's box
        QCOMPARE(ui.focusedItem(), QStringLiteral("importDialog 0"));
        const QString first = preview->rows().first().game.console;
        QTRY_VERIFY(ui.item(QStringLiteral("importSystem_") + first)->findChild<QQuickItem *>(QStringLiteral("focusRing"))->isVisible());
        ui.press(Qt::Key_Down);
        QTRY_VERIFY(ui.item(QStringLiteral("importRow_0"))->findChild<QQuickItem *>(QStringLiteral("focusRing"))->isVisible());
        // Each press must raise the index by exactly one. A press that moves nothing fails the
        // check, so the loop cannot run on for ever.
        while (ui.focusedItem() != QStringLiteral("importDialog %1").arg(lastBox)) {
            const int before = ui.focusedItem().section(QLatin1Char(' '), 1).toInt();
            ui.press(Qt::Key_Down);
            QVERIFY(ui.focusedItem().section(QLatin1Char(' '), 1).toInt() == before + 1);
        }
        const QString boxName = QStringLiteral("importSystem_") + last;
        // The item is tested for null first, because a list may create a row's item only when it
        // scrolls near.
        QTRY_VERIFY(ui.item(boxName) && ui.item(boxName)->findChild<QQuickItem *>(QStringLiteral("focusRing"))->isVisible());
        QQuickItem *box = ui.item(boxName);
        QQuickItem *list = ui.item(QStringLiteral("importPreviewList"));
        // Scrolling may still be under way, hence the retry; half a pixel is allowed for
        // fractional positions.
        QTRY_VERIFY2(box->mapRectToItem(list, box->boundingRect()).top() >= -0.5
                         && box->mapRectToItem(list, box->boundingRect()).bottom() <= list->height() + 0.5,
                     "the box is out of sight");
        // The tick state is 2 for all games, 1 for some and 0 for none.
        QCOMPARE(preview->systemTickState(last), 2);

        // Enter unticks all of its games and no other; Space ticks them again.
        const int tickedBefore = preview->tickedCount();
        ui.press(Qt::Key_Return);
        QTRY_COMPARE(preview->systemTickState(last), 0);
        // The last system's rows run to the end of the model, so the rest of the rows is its size.
        const int lastCount = preview->rowCount() - lastFirstRow;
        QCOMPARE(preview->tickedCount(), tickedBefore - lastCount);
        QCOMPARE(importer->confirmText(), QStringLiteral("Import %1 Games").arg(19 - lastCount));
        ui.press(Qt::Key_Space);
        QTRY_COMPARE(preview->systemTickState(last), 2);
        QCOMPARE(preview->tickedCount(), tickedBefore);

        // One game unticked by its row: the box shows some; Enter on it ticks the rest.
        ui.press(Qt::Key_Down);
        QCOMPARE(ui.focusedItem(), QStringLiteral("importDialog %1").arg(lastBox + 1));
        ui.press(Qt::Key_Return);
        QTRY_COMPARE(preview->systemTickState(last), 1);
        ui.press(Qt::Key_Up);
        ui.press(Qt::Key_Return);
        QTRY_COMPARE(preview->systemTickState(last), 2);

        // Below the last game: "Back".
        for (int key = lastBox; key < preview->rowCount() + preview->systemCount(); ++key)
            ui.press(Qt::Key_Down);
        QCOMPARE(ui.focusedItem(), QStringLiteral("importDialog %1").arg(preview->rowCount() + preview->systemCount()));
        QTRY_VERIFY(ui.item(QStringLiteral("importBackFromPreview"))->findChild<QQuickItem *>(QStringLiteral("focusRing"))->isVisible());
    }
};

QUELO_TEST(ImportPreviewKeysTest)
#include "ImportPreviewKeysTest.moc"
