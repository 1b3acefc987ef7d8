#include "model/DataService.h"
#include "model/Library.h"
#include "LibrarySeed.h"
#include "library/LibraryViewState.h"
#include "shell/QueloShellState.h"
#include "TestEnvironment.h"
#include "TestRegistry.h"
#include "UiHarness.h"

#include <QPointer>
#include <QQuickItem>
#include <QTest>
#include <memory>

// The library page on the real window: the shell's search, page remaking and the carousel.
class LibraryViewUiTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<UiHarness> ui;

    QQuickItem *currentPage() const
    {
        return qobject_cast<QQuickItem *>(ui->property(QStringLiteral("pageArea"), "currentPage").value<QObject *>());
    }
    QueloShellState *shell() const { return qobject_cast<QueloShellState *>(ui->find(QStringLiteral("shellState"))); }
    LibraryViewState *library() const
    {
        return qobject_cast<LibraryViewState *>(ui->find(QStringLiteral("libraryViewState")));
    }
    // Waits for the page transition to end, so only the new page is left.
    LibraryViewState *pageAfterChange(LibraryViewState *old) const
    {
        if (!UiHarness::waitFor([&] { return library() && library() != old; }) || !ui->waitUntilStill())
            return nullptr;
        return library();
    }

private slots:
    void init()
    {
        TestEnvironment::freshStore();
        LibrarySeed::storeMixedLibrary();
        ui = std::make_unique<UiHarness>();
        QVERIFY(ui->waitUntilReady());
        QTRY_VERIFY(library());
        QTRY_VERIFY(ui->item(QStringLiteral("gameCard_0")));
        QTRY_VERIFY(ui->item(QStringLiteral("platformTile_PC")));
    }
    void cleanup() { ui.reset(); }

    void searchNarrowsTheGridUntilCleared()
    {
        const int all = TestEnvironment::games()->count();
        QCOMPARE(library()->gridGames()->count(), all);
        QVERIFY(ui->click(QStringLiteral("searchButton")));
        QTRY_VERIFY(shell()->isSearchOpen());
        ui->type(QStringLiteral("EMBER"));
        QCOMPARE(shell()->searchQuery(), QStringLiteral("EMBER"));
        QCOMPARE(library()->gridGames()->count(), 2);
        QCOMPARE(ui->property(QStringLiteral("libraryHeading"), "text").toString(), QStringLiteral("Search Results"));

        QVERIFY(ui->waitUntilShown(QStringLiteral("searchButton")));
        QVERIFY(ui->click(QStringLiteral("searchButton")));
        QTRY_VERIFY(!shell()->isSearchOpen());
        QCOMPARE(library()->gridGames()->count(), 2);

        QVERIFY(ui->waitUntilShown(QStringLiteral("searchButton")));
        QVERIFY(ui->click(QStringLiteral("searchButton")));
        QTRY_VERIFY(shell()->isSearchOpen());
        for (int i = 0; i < 5; ++i)
            ui->key(Qt::Key_Backspace);
        QCOMPARE(shell()->searchQuery(), QString());
        QCOMPARE(library()->gridGames()->count(), all);
        QCOMPARE(ui->property(QStringLiteral("libraryHeading"), "text").toString(), QStringLiteral("Your Sanctuary"));
    }

    void addingAGameMakesAFreshPage()
    {
        LibraryViewState *first = library();
        QVERIFY(ui->click(QStringLiteral("platformTile_PC")));
        QCOMPARE(first->selectedCategory(), QStringLiteral("PC"));
        first->setGridTileSize(320);
        TestEnvironment::library().addGame(new Game({QStringLiteral("Fresh Start"), QStringLiteral("PC")}));
        LibraryViewState *second = pageAfterChange(first);
        QVERIFY(second);
        QCOMPARE(second->selectedPlatform(), QStringLiteral("All"));
        QCOMPARE(second->selectedCategory(), QStringLiteral("All"));
        QCOMPARE(second->gridTileSize(), 240.0);
        QCOMPARE(second->gridGames()->get(0)->title(), QStringLiteral("Fresh Start"));
    }

    void changingTheViewModeStartsOver()
    {
        QVERIFY(ui->click(QStringLiteral("platformTile_PC")));
        LibraryViewState *grid = library();
        QVERIFY(ui->click(QStringLiteral("viewToggleList")));
        LibraryViewState *list = pageAfterChange(grid);
        QVERIFY(ui->click(QStringLiteral("folderHeader_PC")));
        QCOMPARE(list->expandedPlatform(), QStringLiteral("PC"));
        QTRY_VERIFY(ui->find(QStringLiteral("folderStrip_PC")));

        QVERIFY(ui->click(QStringLiteral("viewToggleCarousel")));
        LibraryViewState *carousel = pageAfterChange(list);
        QCOMPARE(carousel->expandedPlatform(), QString());
        QVERIFY(ui->find(QStringLiteral("consoleCarousel")));

        QVERIFY(ui->click(QStringLiteral("viewToggleGrid")));
        LibraryViewState *gridAgain = pageAfterChange(carousel);
        QCOMPARE(gridAgain->selectedPlatform(), QStringLiteral("All"));
    }

    // The page that fades out keeps the presentation it was made in, from the change until it is
    // released; only the new page shows the new mode.
    void aNewViewModeFadesTheOldPresentationOut()
    {
        QPointer<QQuickItem> gridPage = currentPage();
        QVERIFY(gridPage);
        shell()->setViewMode(ViewMode::list);
        QQuickItem *listPage = currentPage();
        QVERIFY(listPage && listPage != gridPage);
        QVERIFY(listPage->findChild<QQuickItem *>(QStringLiteral("consoleFolderList")));
        int looks = 0;
        for (; gridPage && looks < 500; ++looks) {
            QVERIFY(gridPage->findChild<QQuickItem *>(QStringLiteral("libraryGrid")));
            QVERIFY(!gridPage->findChild<QQuickItem *>(QStringLiteral("consoleFolderList")));
            QVERIFY(gridPage->findChild<QQuickItem *>(QStringLiteral("tileSizeSlider"))->isVisible());
            QTest::qWait(10);
        }
        QVERIFY(!gridPage);
        QVERIFY(looks > 1);
    }

    void carouselReturnsToTheOpenedConsole()
    {
        LibraryViewState *grid = library();
        shell()->setViewMode(ViewMode::carousel);
        LibraryViewState *state = pageAfterChange(grid);
        QQuickItem *carousel = ui->item(QStringLiteral("consoleCarousel"));
        const int playStation2 = int(state->platforms().indexOf(QStringLiteral("PlayStation 2")));
        carousel->setProperty("currentIndex", playStation2);
        QTRY_COMPARE(state->carouselPage(), playStation2);
        QTRY_COMPARE(ui->item(QStringLiteral("carouselCard_PlayStation 2"))->width(), 300.0);

        QVERIFY(ui->click(QStringLiteral("carouselCard_PlayStation 2")));
        QVERIFY(ui->waitUntilShown(QStringLiteral("expanded_carousel_PlayStation 2")));
        QCOMPARE(ui->property(QStringLiteral("expandedCount"), "text").toString(), QStringLiteral("3 Games"));

        QVERIFY(ui->click(QStringLiteral("expandedHeader")));
        QVERIFY(ui->waitUntilShown(QStringLiteral("consoleCarousel")));
        QCOMPARE(state->carouselPage(), playStation2);
        QCOMPARE(ui->item(QStringLiteral("consoleCarousel"))->property("currentIndex").toInt(), playStation2);
        QTRY_COMPARE(ui->item(QStringLiteral("carouselCard_PlayStation 2"))->width(), 300.0);
    }

    // A carousel made with its page has no width at first; it stands on "All" and remembers "All",
    // so going back from "All" shows "All" again.
    void carouselMadeWithItsPageStandsOnAll()
    {
        LibraryViewState *grid = library();
        shell()->setViewMode(ViewMode::carousel);
        LibraryViewState *state = pageAfterChange(grid);
        QTRY_COMPARE(ui->item(QStringLiteral("carouselCard_All"))->width(), 300.0);
        QCOMPARE(ui->item(QStringLiteral("consoleCarousel"))->property("currentIndex").toInt(), 0);
        QCOMPARE(state->carouselPage(), 0);

        QVERIFY(ui->click(QStringLiteral("carouselCard_All")));
        QVERIFY(ui->waitUntilShown(QStringLiteral("expanded_carousel_All")));
        QVERIFY(ui->click(QStringLiteral("expandedHeader")));
        QVERIFY(ui->waitUntilShown(QStringLiteral("consoleCarousel")));
        QCOMPARE(state->carouselPage(), 0);
        QTRY_COMPARE(ui->item(QStringLiteral("carouselCard_All"))->width(), 300.0);
        QVERIFY(ui->item(QStringLiteral("carouselCard_PC"))->width() < 300);
    }

    // Going back fades the opened console out as it was shown, until it is released.
    void goingBackFadesTheOpenedConsoleOut()
    {
        LibraryViewState *grid = library();
        shell()->setViewMode(ViewMode::carousel);
        LibraryViewState *state = pageAfterChange(grid);
        state->openConsole(QStringLiteral("PlayStation 2"));
        QVERIFY(ui->waitUntilShown(QStringLiteral("expanded_carousel_PlayStation 2")));
        QPointer<QQuickItem> outgoing = ui->item(QStringLiteral("expanded_carousel_PlayStation 2"));

        state->closeConsole();
        QVERIFY(ui->find(QStringLiteral("consoleCarousel")));
        int looks = 0;
        for (; outgoing && looks < 500; ++looks) {
            QCOMPARE(outgoing->objectName(), QStringLiteral("expanded_carousel_PlayStation 2"));
            QCOMPARE(outgoing->findChild<QObject *>(QStringLiteral("expandedName"))->property("text").toString(), QStringLiteral("PlayStation 2"));
            QCOMPARE(outgoing->findChild<QObject *>(QStringLiteral("expandedCount"))->property("text").toString(), QStringLiteral("3 Games"));
            QCOMPARE(outgoing->findChild<QObject *>(QStringLiteral("expandedGames"))->property("count").toInt(), 3);
            QTest::qWait(10);
        }
        QVERIFY(!outgoing);
        QVERIFY(looks > 1);
    }

    void leavingThePageClearsTheHoveredGame()
    {
        // The pointer may still rest on a card from the step before, so wait for this one.
        ui->moveTo(ui->centreOf(ui->item(QStringLiteral("gameCard_2"))));
        QTRY_COMPARE(shell()->hoveredGame() ? shell()->hoveredGame()->title() : QString(), QStringLiteral("Sky Fort"));
        ui->moveTo(ui->centreOf(ui->item(QStringLiteral("libraryHeading"))));
        QCOMPARE(shell()->hoveredGame()->title(), QStringLiteral("Sky Fort"));
        ui->moveTo(QPointF(640, 40));
        QTRY_COMPARE(shell()->hoveredGame(), nullptr);
    }

    void cardClickSelectsAndRescanLetsGoOfTheHoveredGame()
    {
        QVERIFY(ui->click(QStringLiteral("gameCard_0")));
        QTRY_VERIFY(shell()->selectedGame());
        QCOMPARE(shell()->selectedGame()->title(), QStringLiteral("Lanternfall"));
        shell()->closeDetails();
        ui->moveTo(ui->centreOf(ui->item(QStringLiteral("gameCard_1"))));
        QTRY_VERIFY(shell()->hoveredGame());
        QVERIFY(ui->click(QStringLiteral("rescanButton")));
        QCOMPARE(shell()->hoveredGame(), nullptr);
        QCOMPARE(library()->gridGames()->count(), TestEnvironment::games()->count());
    }
};

QUELO_TEST(LibraryViewUiTest)
#include "LibraryViewUiTest.moc"
