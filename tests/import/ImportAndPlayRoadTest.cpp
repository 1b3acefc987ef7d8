#include "TestEnvironment.h"
#include "model/DataService.h"
#include "FixtureHome.h"
#include "kit/FocusNavigator.h"
#include "model/Game.h"
#include "import/ImportDialogState.h"
#include "LaunchProbe.h"
#include "shell/QueloShellState.h"
#include "StoreClientStandIn.h"
#include "TestRegistry.h"
#include "UiHarness.h"

#include <QColor>
#include <QTest>

// A Steam player's road on the real screen: import the games the Steam client has installed, then
// play one. The client (a stand-in, as the desktop's address opener) starts the game inside its
// install folder and ends at once; the curtain stays until the game itself ends.
class ImportAndPlayRoadTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestEnvironment::freshStore(); }

    void importFromSteamAndPlay()
    {
        FixtureHome home(QStringLiteral("steam-player"));
        home.addSteamGame(QStringLiteral("620"), QStringLiteral("Lantern Fall"), QStringLiteral("Lantern Fall"));
        home.addSteamGame(QStringLiteral("440"), QStringLiteral("Moon Hopper"), QStringLiteral("Moon Hopper"));
        const StoreClientStandIn client(TestEnvironment::makeFolder(QStringLiteral("road-client")));
        StoreClientStandIn::startsGame(LaunchProbe::copyTo(home.steamInstallDir(QStringLiteral("Lantern Fall")) + QStringLiteral("/bin"),
                                                           QStringLiteral("lantern")));
        const LaunchProbe probe{TestEnvironment::makeFolder(QStringLiteral("road-probe"))};
        probe.arm(QStringLiteral("wait"));
        DataService::settings()->setUserName(QStringLiteral("Mira"));

        UiHarness ui;
        QVERIFY(ui.waitUntilReady());
        QVERIFY(ui.waitUntilShown(QStringLiteral("importGamesButton")));
        QVERIFY(ui.click(QStringLiteral("importGamesButton")));
        QTRY_VERIFY(ui.property(QStringLiteral("importDialog"), "opened").toBool());
        QCOMPARE(ui.property(QStringLiteral("importDialogTitle"), "text").toString(), QStringLiteral("Import Games"));
        QCOMPARE(ui.property(QStringLiteral("importSource_Heroic"), "opacity").toDouble(), 0.45);
        QCOMPARE(ui.property(QStringLiteral("importSource_HeroicReason"), "text").toString(), QStringLiteral("Heroic not found"));

        QVERIFY(ui.click(QStringLiteral("importSource_Steam")));
        QTRY_VERIFY(ui.item(QStringLiteral("importRow_1")) && ui.item(QStringLiteral("importRow_1"))->isVisible());
        QCOMPARE(ui.property(QStringLiteral("importSummary"), "text").toString(), QStringLiteral("2 games found."));
        QCOMPARE(ui.property(QStringLiteral("importDialogConfirm"), "visible").toBool(), true);
        QVERIFY(ui.waitUntilStill());
        const int moonRow = ui.property(QStringLiteral("importRow_0"), "title").toString() == QLatin1String("Moon Hopper") ? 0 : 1;
        QVERIFY(ui.click(QStringLiteral("importRow_") + QString::number(moonRow)));  // untick it
        QTRY_COMPARE(ui.property(QStringLiteral("importRowTick_") + QString::number(moonRow), "color").value<QColor>().alpha(), 0);
        QVERIFY(ui.click(QStringLiteral("importDialogConfirm")));
        QTRY_COMPARE(TestEnvironment::games()->count(), 1);
        QCOMPARE(TestEnvironment::games()->at(0)->title(), QStringLiteral("Lantern Fall"));
        QTRY_COMPARE(ui.property(QStringLiteral("shellState"), "statusMessage").toString(), QStringLiteral("Imported 1 game."));
        QTRY_COMPARE(ui.property(QStringLiteral("importDoneText"), "text").toString(), QStringLiteral("Imported 1 game."));
        QVERIFY(ui.click(QStringLiteral("importDialogDismiss")));
        QTRY_VERIFY(!ui.property(QStringLiteral("importDialog"), "visible").toBool());

        QVERIFY(ui.waitUntilShown(QStringLiteral("gameCard_0")));
        QVERIFY(ui.click(QStringLiteral("gameCard_0")));
        QVERIFY(ui.waitUntilShown(QStringLiteral("detailPlayButton")));
        QVERIFY(ui.click(QStringLiteral("detailPlayButton")));
        QTRY_VERIFY(probe.hasStarted());
        QCOMPARE(client.address(), QStringLiteral("steam://rungameid/620"));
        QVERIFY(ui.item(QStringLiteral("nowPlayingCurtain")));
        QCOMPARE(ui.property(QStringLiteral("curtainTitle"), "text").toString(), QStringLiteral("Lantern Fall"));
        QTest::qWait(2500);  // the client is long gone; the game keeps the curtain up
        QVERIFY(ui.item(QStringLiteral("nowPlayingCurtain")));

        probe.release();
        QTRY_VERIFY_WITH_TIMEOUT(!ui.item(QStringLiteral("nowPlayingCurtain")), 5000);
        QCOMPARE(ui.property(QStringLiteral("shellState"), "statusMessage").toString(), QStringLiteral("Ready."));
    }

    // The same import with keys alone: Escape closes the dialog, the ROM folder's step and "Back",
    // the Steam source, Space or Enter on a found game toggles its tick, then "Import" and "Close".
    void importFromSteamByKeysOnly()
    {
        FixtureHome home(QStringLiteral("steam-keys"));
        home.addSteamGame(QStringLiteral("620"), QStringLiteral("Lantern Fall"), QStringLiteral("Lantern Fall"));
        home.addSteamGame(QStringLiteral("440"), QStringLiteral("Moon Hopper"), QStringLiteral("Moon Hopper"));
        DataService::settings()->setUserName(QStringLiteral("Mira"));

        UiHarness ui;
        QVERIFY(ui.waitUntilReady());
        QVERIFY(ui.waitUntilShown(QStringLiteral("importGamesButton")));
        QObject *importer = ui.find(QStringLiteral("importState"));
        QVERIFY(importer);
        const auto stage = [importer] { return importer->property("stage").toInt(); };

        // The empty library's controls end with "Import Games" and "Add Game".
        ui.press({Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right});
        QCOMPARE(ui.focusedItem(), QStringLiteral("libraryControls 4"));
        ui.press({Qt::Key_Return});
        QTRY_VERIFY(ui.property(QStringLiteral("importDialog"), "opened").toBool());
        QTRY_COMPARE(ui.focusedItem(), QStringLiteral("importDialog 0"));
        ui.press({Qt::Key_Escape});
        QTRY_VERIFY(!ui.property(QStringLiteral("importDialog"), "visible").toBool());
        QTRY_COMPARE(ui.focusedItem(), QStringLiteral("libraryControls 4"));

        // The ROM folder: its button, then the console field beside "Detect", then "Back".
        ui.press({Qt::Key_Return});
        QTRY_COMPARE(ui.focusedItem(), QStringLiteral("importDialog 0"));
        ui.press({Qt::Key_Return});
        QTRY_COMPARE(stage(), int(ImportDialogState::Stage::romFolder));
        QCOMPARE(ui.focusedItem(), QStringLiteral("importDialog 0"));
        ui.press({Qt::Key_Down});
        QCOMPARE(ui.focusedItem(), QStringLiteral("importDialog 1"));
        QTRY_VERIFY(ui.item(QStringLiteral("importConsoleField"))->hasActiveFocus());
        ui.type(QStringLiteral("snes"));
        QCOMPARE(importer->property("consoleText").toString(), QStringLiteral("snes"));
        ui.press({Qt::Key_Down});
        QCOMPARE(ui.focusedItem(), QStringLiteral("importDialog 3"));
        ui.press({Qt::Key_Return});
        QTRY_COMPARE(stage(), int(ImportDialogState::Stage::chooseSource));

        // Steam, the second source; the tick box of their system (PC), the found games one under
        // another, then "Back" and the buttons.
        QCOMPARE(ui.focusedItem(), QStringLiteral("importDialog 0"));
        ui.press({Qt::Key_Down, Qt::Key_Space});
        QTRY_COMPARE(stage(), int(ImportDialogState::Stage::preview));
        QTRY_VERIFY(ui.item(QStringLiteral("importRow_1")) && ui.item(QStringLiteral("importRow_1"))->isVisible());
        QCOMPARE(ui.focusedItem(), QStringLiteral("importDialog 0"));
        const int moonRow = ui.property(QStringLiteral("importRow_0"), "title").toString() == QLatin1String("Moon Hopper") ? 0 : 1;
        ui.press({Qt::Key_Down});
        if (moonRow == 1)
            ui.press({Qt::Key_Down});
        ui.press({Qt::Key_Space});
        QTRY_COMPARE(ui.property(QStringLiteral("importRowTick_") + QString::number(moonRow), "color").value<QColor>().alpha(), 0);
        ui.press({Qt::Key_Return});
        QTRY_VERIFY(ui.property(QStringLiteral("importRowTick_") + QString::number(moonRow), "color").value<QColor>().alpha() > 0);
        ui.press({Qt::Key_Space});
        QTRY_COMPARE(ui.property(QStringLiteral("importRowTick_") + QString::number(moonRow), "color").value<QColor>().alpha(), 0);
        ui.press({Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Right});
        QCOMPARE(ui.focusedItem(), QStringLiteral("importDialog 5"));
        ui.press({Qt::Key_Return});
        QTRY_COMPARE(TestEnvironment::games()->count(), 1);
        QCOMPARE(TestEnvironment::games()->at(0)->title(), QStringLiteral("Lantern Fall"));

        // Done: "Find Missing Covers", then "Close".
        QTRY_COMPARE(stage(), int(ImportDialogState::Stage::imported));
        QCOMPARE(ui.focusedItem(), QStringLiteral("importDialog 0"));
        ui.press({Qt::Key_Down});
        QCOMPARE(ui.focusedItem(), QStringLiteral("importDialog 1"));
        ui.press({Qt::Key_Return});
        QTRY_VERIFY(!ui.property(QStringLiteral("importDialog"), "visible").toBool());
        QTRY_COMPARE(ui.focusedItem(), QStringLiteral("libraryControls 4"));
    }
};

QUELO_TEST(ImportAndPlayRoadTest)
#include "ImportAndPlayRoadTest.moc"
