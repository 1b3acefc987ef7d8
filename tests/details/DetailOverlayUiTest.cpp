#include "model/DataService.h"
#include "model/Library.h"
#include "DetailSeed.h"
#include "FakeFileDialogs.h"
#include "shell/GameContextMenuState.h"
#include "platform/QueloAudio.h"
#include "shell/QueloShellState.h"
#include "shell/RemoveGameConfirmation.h"
#include "SteamGridFixture.h"
#include "TestEnvironment.h"
#include "TestRegistry.h"
#include "UiHarness.h"

#include <QQuickItem>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

// The detail overlay, its settings editor, the game context menu and the removal question on the
// real screen. One window for the class; each test starts with no game selected.
class DetailOverlayUiTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<UiHarness> ui;
    QueloShellState *shell = nullptr;

    QQuickItem *item(const char *name) const { return ui->item(QString::fromLatin1(name)); }
    bool isShown(const char *name) const
    {
        QObject *object = ui->find(QString::fromLatin1(name));
        return object && object->property("visible").toBool();
    }
    void openDetails(const QString &title)
    {
        shell->openDetails(DetailSeed::gameTitled(title));
        QVERIFY(ui->waitUntilShown(QStringLiteral("detailPanel")));  // the entrance settles after its overshoot
        QueloAudio::resetCounts();
    }

private slots:
    void initTestCase()
    {
        DetailSeed::seedLibrary();
        ui = std::make_unique<UiHarness>();
        QVERIFY(ui->waitUntilReady());
        shell = qobject_cast<QueloShellState *>(ui->find(QStringLiteral("shellState")));
        QVERIFY(shell);
    }
    void cleanupTestCase() { ui.reset(); }

    void init()
    {
        if (shell->selectedGame())
            shell->closeDetails();
        ui->moveTo(QPointF(5, 400));
        QVERIFY(ui->waitUntilStill());
        QueloAudio::resetCounts();
    }

    void overlayShowsTheGameAndLetsThePageAroundItTakeClicks()
    {
        openDetails(QStringLiteral("Lantern Tides"));
        QCOMPARE(item("detailTitle")->property("text").toString(), QStringLiteral("Lantern Tides"));
        QCOMPARE(item("detailPlaytime")->property("text").toString(), QStringLiteral("12h 40m played"));
        QQuickItem *tags = item("detailTags");
        QVERIFY(tags->childrenRect().height() > 60);  // twelve tags wrap onto further lines
        QQuickItem *description = item("detailDescription");
        QVERIFY(description->property("contentHeight").toReal() > description->height());

        shell->setShowControlCenter(true);
        ui->clickAt(ui->centreOf(description));
        QVERIFY(shell->showControlCenter());  // the panel keeps its clicks
        QObject *library = ui->find(QStringLiteral("libraryViewState"));
        QVERIFY(ui->click(QStringLiteral("categoryChip_PC")));  // beside the panel, the page takes them
        QCOMPARE(library->property("selectedCategory").toString(), QStringLiteral("PC"));
        QVERIFY(shell->selectedGame());
        QVERIFY(ui->click(QStringLiteral("categoryChip_All")));
        shell->setShowControlCenter(false);
    }

    void secondaryClickOnACardOpensTheMenuAtThePointer_data()
    {
        QTest::addColumn<ViewModes::ViewMode>("mode");
        QTest::addColumn<QString>("card");
        QTest::newRow("grid card") << ViewMode::grid << QStringLiteral("gameCard_1");
        QTest::newRow("card of a console folder") << ViewMode::list << QStringLiteral("miniGameCard_PC_0");
    }
    void secondaryClickOnACardOpensTheMenuAtThePointer()
    {
        QFETCH(ViewModes::ViewMode, mode);
        QFETCH(QString, card);
        shell->setViewMode(mode);
        QVERIFY(ui->waitUntilStill());
        if (mode == ViewMode::list)
            QVERIFY(ui->click(QStringLiteral("folderHeader_PC")));
        QVERIFY(ui->waitUntilShown(card));
        QQuickItem *tile = ui->item(card);
        Game *game = qvariant_cast<Game *>(tile->property("game"));
        const QPointF pointer = ui->centreOf(tile);
        ui->clickAt(pointer, Qt::RightButton);
        QVERIFY(ui->waitUntilShown(QStringLiteral("gameContextMenu")));
        QCOMPARE(shell->gameContextMenu()->game(), game);
        QObject *menu = ui->find(QStringLiteral("gameContextMenu"));
        QCOMPARE(QPointF(menu->property("x").toReal(), menu->property("y").toReal()), pointer.toPoint());
        QCOMPARE(shell->selectedGame(), nullptr);  // a secondary click is no selection
        ui->key(Qt::Key_Escape);
        QVERIFY(UiHarness::waitFor([this] { return !isShown("gameContextMenu"); }));
        shell->setViewMode(ViewMode::grid);
        QVERIFY(ui->waitUntilStill());
    }

    void playAndCloseActOnTheShownGame()
    {
        openDetails(QStringLiteral("Moss Garden"));
        QList<Game *> launched;
        connect(shell, &QueloShellState::runningGameChanged, this, [this, &launched] {
            if (shell->runningGame())
                launched << shell->runningGame();
        });
        ui->moveTo(ui->centreOf(item("detailPlayButton")));
        QCOMPARE(QueloAudio::count(QueloAudio::Cue::selectionClick), 1);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Failed to launch game: ")));
        QVERIFY(ui->click(QStringLiteral("detailPlayButton")));
        QCOMPARE(launched, QList<Game *>{DetailSeed::gameTitled(QStringLiteral("Moss Garden"))});
        openDetails(QStringLiteral("Moss Garden"));  // the launch closed the overlay

        QueloAudio::resetCounts();
        QVERIFY(ui->click(QStringLiteral("detailCloseButton")));
        QCOMPARE(shell->selectedGame(), nullptr);
        QCOMPARE(QueloAudio::count(QueloAudio::Cue::click), 1);
        QVERIFY(UiHarness::waitFor([this] { return !item("detailPanel"); }));
    }

    void settingsEditorKeepsTheTypedTitleAcrossACoverChangeThenSaves()
    {
        ScopedDouble<FakeFileDialogs, FileDialogs> dialogs;
        const QString picture = DetailSeed::paintCover(QStringLiteral("picked"), Qt::darkGreen, Qt::black);
        dialogs.fake.answers << FakeFileDialogs::Prepared{picture, {}};
        openDetails(QStringLiteral("Moss Garden"));
        Game *moss = shell->selectedGame();

        QVERIFY(ui->click(QStringLiteral("detailSettingsButton")));
        QVERIFY(ui->waitUntilShown(QStringLiteral("gameSettingsDialog")));
        QQuickItem *field = item("gameSettingsTitleField");
        QCOMPARE(field->property("text").toString(), QStringLiteral("Moss Garden"));
        ui->clickAt(ui->centreOf(field));
        QTest::keyClick(ui->window(), Qt::Key_End);
        ui->type(QStringLiteral(" II"));

        QVERIFY(ui->click(QStringLiteral("gameSettingsLocalCover")));
        QCOMPARE(moss->imagePath(), picture);
        QVERIFY(moss->isCustomImage());
        QCOMPARE(item("detailCover")->findChild<QObject *>()->property("path").toString(), picture);
        QCOMPARE(field->property("text").toString(), QStringLiteral("Moss Garden II"));
        QCOMPARE(moss->title(), QStringLiteral("Moss Garden"));

        QVERIFY(ui->click(QStringLiteral("gameSettingsDialogConfirm")));
        QVERIFY(UiHarness::waitFor([this] { return !isShown("gameSettingsDialog"); }));
        QCOMPARE(moss->title(), QStringLiteral("Moss Garden II"));
        QCOMPARE(item("detailTitle")->property("text").toString(), QStringLiteral("Moss Garden II"));
        DataService::flush();
        TestEnvironment::library().rename(moss, QStringLiteral("Moss Garden"));  // back for the next tests
    }

    void findCoverArtSearchesTheStoredTitleForABlankFieldAndStoresThePick()
    {
        SteamGridFixture api;
        const QString cover = api.servePicture("/covers/moss.png",
                                               SteamGridFixture::coverPng(QStringLiteral("Moss"), Qt::darkGreen, Qt::black));
        api.serveGame("Moss%20Garden", 7, {cover});
        openDetails(QStringLiteral("Moss Garden"));
        Game *moss = shell->selectedGame();
        const QString ownCover = moss->imagePath();
        QVERIFY(ui->click(QStringLiteral("detailSettingsButton")));
        QVERIFY(ui->waitUntilShown(QStringLiteral("gameSettingsDialog")));
        QQuickItem *field = item("gameSettingsTitleField");
        ui->clickAt(ui->centreOf(field));
        QTest::keyClick(ui->window(), Qt::Key_A, Qt::ControlModifier);
        ui->type(QStringLiteral("   "));

        QVERIFY(ui->click(QStringLiteral("gameSettingsFindCover")));
        QVERIFY(ui->waitUntilShown(QStringLiteral("coverTile0")));
        QVERIFY(ui->click(QStringLiteral("coverTile0")));
        QVERIFY(UiHarness::waitFor([this] { return !isShown("coverPicker"); }));

        QCOMPARE(moss->imagePath(), cover);
        QCOMPARE(moss->isCustomImage(), false);
        QCOMPARE(item("gameSettingsCover")->findChild<QObject *>()->property("path").toString(), cover);
        QVERIFY(isShown("gameSettingsDialog"));
        QCOMPARE(field->property("text").toString(), QStringLiteral("   "));
        QVERIFY(ui->click(QStringLiteral("gameSettingsDialogDismiss")));
        QVERIFY(UiHarness::waitFor([this] { return !isShown("gameSettingsDialog"); }));
        QCOMPARE(moss->title(), QStringLiteral("Moss Garden"));
        TestEnvironment::library().setCover(moss, ownCover, true);  // the served cover goes away with the stand-in
        TestEnvironment::writeConfig({});
    }

    void cancellingTheEditorKeepsTheTitle()
    {
        openDetails(QStringLiteral("Moss Garden"));
        QVERIFY(ui->click(QStringLiteral("detailSettingsButton")));
        QVERIFY(ui->waitUntilShown(QStringLiteral("gameSettingsDialog")));
        ui->clickAt(ui->centreOf(item("gameSettingsTitleField")));
        ui->type(QStringLiteral("zzz"));
        QueloAudio::resetCounts();
        QVERIFY(ui->click(QStringLiteral("gameSettingsDialogDismiss")));
        QVERIFY(UiHarness::waitFor([this] { return !isShown("gameSettingsDialog"); }));
        QCOMPARE(QueloAudio::count(QueloAudio::Cue::click), 1);
        QCOMPARE(shell->selectedGame()->title(), QStringLiteral("Moss Garden"));
    }

    void contextMenuNearTheCornerStaysInsideAndSwitchesTheOverlay()
    {
        openDetails(QStringLiteral("Lantern Tides"));
        Game *moss = DetailSeed::gameTitled(QStringLiteral("Moss Garden"));
        shell->gameContextMenu()->showGameContextMenu(moss, QPointF(1275, 715));
        QVERIFY(ui->waitUntilShown(QStringLiteral("gameContextMenu")));
        QObject *menu = ui->find(QStringLiteral("gameContextMenu"));
        const QRectF placed(menu->property("x").toReal(), menu->property("y").toReal(),
                            menu->property("width").toReal(), menu->property("height").toReal());
        QVERIFY2(QRectF(0, 0, 1280, 720).contains(placed), qPrintable(QStringLiteral("%1,%2 %3x%4")
                     .arg(placed.x()).arg(placed.y()).arg(placed.width()).arg(placed.height())));
        QVERIFY(placed.height() >= 3 * 48 + 16);

        QVERIFY(ui->click(QStringLiteral("contextMenuDetails")));
        QVERIFY(UiHarness::waitFor([this] { return !isShown("gameContextMenu"); }));
        QCOMPARE(shell->selectedGame(), moss);
        QCOMPARE(item("detailTitle")->property("text").toString(), QStringLiteral("Moss Garden"));
    }

    void escapeDismissesTheMenuWithoutAChoice()
    {
        shell->gameContextMenu()->showGameContextMenu(DetailSeed::gameTitled(QStringLiteral("Moss Garden")), QPointF(400, 300));
        QVERIFY(ui->waitUntilShown(QStringLiteral("gameContextMenu")));
        ui->key(Qt::Key_Escape);
        QVERIFY(UiHarness::waitFor([this] { return !shell->gameContextMenu()->isOpen(); }));
        QCOMPARE(shell->selectedGame(), nullptr);
        QVERIFY(!shell->removeConfirmation()->isOpen());
    }

    void removeFromTheMenuAsksFirst()
    {
        Game *best = DetailSeed::gameTitled(QStringLiteral("The \"Best\" Game"));
        const int before = TestEnvironment::games()->count();
        for (const char *answer : {"removeGameDialogDismiss", "removeGameDialogConfirm"}) {
            shell->gameContextMenu()->showGameContextMenu(best, QPointF(400, 300));
            QVERIFY(ui->waitUntilShown(QStringLiteral("gameContextMenu")));
            QVERIFY(ui->click(QStringLiteral("contextMenuRemove")));
            QVERIFY(ui->waitUntilShown(QStringLiteral("removeGameDialog")));
            QCOMPARE(item("removeGameQuestion")->property("text").toString(),
                     QStringLiteral("Remove \"The \"Best\" Game\" from your library?\n"
                                    "This won't delete any files on your disk."));
            QCOMPARE(TestEnvironment::games()->count(), before);
            QVERIFY(ui->click(QString::fromLatin1(answer)));
            QVERIFY(UiHarness::waitFor([this] { return !isShown("removeGameDialog"); }));
        }
        QCOMPARE(TestEnvironment::games()->count(), before - 1);
        QCOMPARE(DetailSeed::gameTitled(QStringLiteral("The \"Best\" Game")), nullptr);
        QCOMPARE(shell->statusMessage(), QStringLiteral("Removed The \"Best\" Game."));
    }

    void removeButtonOfTheOverlayRemovesWithoutAsking()
    {
        openDetails(QStringLiteral("Lantern Tides"));
        QVERIFY(ui->click(QStringLiteral("detailRemoveButton")));
        QCOMPARE(shell->selectedGame(), nullptr);
        QVERIFY(!shell->removeConfirmation()->isOpen());
        QCOMPARE(DetailSeed::gameTitled(QStringLiteral("Lantern Tides")), nullptr);
        QCOMPARE(shell->statusMessage(), QStringLiteral("Removed Lantern Tides."));
    }
};

QUELO_TEST(DetailOverlayUiTest)
#include "DetailOverlayUiTest.moc"
