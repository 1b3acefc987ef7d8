#include "model/DataService.h"
#include "DetailSeed.h"
#include "shell/GameContextMenuState.h"
#include "platform/QueloAudio.h"
#include "shell/QueloShellState.h"
#include "shell/RemoveGameConfirmation.h"
#include "TestEnvironment.h"
#include "TestRegistry.h"

#include <QSignalSpy>
#include <QTest>

class GameContextMenuTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        TestEnvironment::freshStore();
        QueloAudio::resetCounts();
    }

    void openingPlaysTheClickAndPlacesTheMenuInsideTheWindow()
    {
        QueloShellState shell;
        GameContextMenuState *menu = shell.gameContextMenu();
        menu->setWindowSize(QSizeF(1280, 720));
        menu->setMenuSize(QSizeF(180, 176));
        Game *halo = DetailSeed::addStoredGame(QStringLiteral("Halo"));

        menu->showGameContextMenu(halo, QPointF(1275, 715));

        QVERIFY(menu->isOpen());
        QCOMPARE(menu->game(), halo);
        QCOMPARE(menu->position(), QPointF(1092, 536));
        QCOMPARE(QueloAudio::count(QueloAudio::Cue::click), 1);
    }

    void viewDetailsSwitchesTheOverlayToThatGame()
    {
        QueloShellState shell;
        Game *halo = DetailSeed::addStoredGame(QStringLiteral("Halo"));
        Game *doom = DetailSeed::addStoredGame(QStringLiteral("Doom"));
        shell.openDetails(halo);
        shell.setShowControlCenter(true);

        shell.gameContextMenu()->showGameContextMenu(doom, QPointF(10, 10));
        shell.gameContextMenu()->choose(QStringLiteral("details"));

        QVERIFY(!shell.gameContextMenu()->isOpen());
        QCOMPARE(shell.selectedGame(), doom);
        QVERIFY(!shell.showControlCenter());
        QCOMPARE(shell.statusMessage(), QStringLiteral("Viewing Doom."));
    }

    // The entry says what it will do; the mark is stored at once.
    void favouriteEntryMarksAndUnmarks()
    {
        QueloShellState shell;
        Game *halo = DetailSeed::addStoredGame(QStringLiteral("Halo"));
        GameContextMenuState *menu = shell.gameContextMenu();
        menu->showGameContextMenu(halo, QPointF(10, 10));
        QCOMPARE(menu->favouriteText(), QStringLiteral("Add to Favourites"));
        QCOMPARE(menu->favouriteIcon(), QStringLiteral("favorite_border"));

        menu->choose(QStringLiteral("favourite"));
        QVERIFY(!menu->isOpen());
        QVERIFY(halo->isFavourite());
        TestEnvironment::reopenStore();
        halo = TestEnvironment::games()->at(0);
        QVERIFY(halo->isFavourite());

        QSignalSpy textChanged(menu, &GameContextMenuState::favouriteChanged);
        menu->showGameContextMenu(halo, QPointF(10, 10));
        QCOMPARE(menu->favouriteText(), QStringLiteral("Remove from Favourites"));
        QCOMPARE(menu->favouriteIcon(), QStringLiteral("favorite"));
        menu->choose(QStringLiteral("favourite"));
        QVERIFY(!halo->isFavourite());
        QCOMPARE(menu->favouriteText(), QStringLiteral("Add to Favourites"));
        QCOMPARE(textChanged.count(), 2);  // opened for the game, then unmarked
        TestEnvironment::reopenStore();
        QVERIFY(!TestEnvironment::games()->at(0)->isFavourite());
    }

    void removeAsksFirst()
    {
        QueloShellState shell;
        Game *halo = DetailSeed::addStoredGame(QStringLiteral("Halo"));
        shell.gameContextMenu()->showGameContextMenu(halo, QPointF(10, 10));
        shell.gameContextMenu()->choose(QStringLiteral("remove"));
        QCOMPARE(shell.removeConfirmation()->game(), halo);
        QCOMPARE(TestEnvironment::games()->count(), 1);
    }

    void playLaunchesTheGame()
    {
        QueloShellState shell;
        Game *halo = DetailSeed::addStoredGame(QStringLiteral("Halo"));
        QList<Game *> launched;
        connect(&shell, &QueloShellState::runningGameChanged, this, [&shell, &launched] {
            if (shell.runningGame())
                launched << shell.runningGame();
        });
        shell.gameContextMenu()->showGameContextMenu(halo, QPointF(10, 10));
        shell.gameContextMenu()->choose(QStringLiteral("play"));
        QCOMPARE(launched, QList<Game *>{halo});
        QVERIFY(!shell.gameContextMenu()->isOpen());
    }

    void dismissingDoesNothing()
    {
        QueloShellState shell;
        Game *halo = DetailSeed::addStoredGame(QStringLiteral("Halo"));
        shell.setStatusMessage(QStringLiteral("Ready."));
        halo->setTitle(QStringLiteral("Unsaved"));  // shows whether anything wrote the library
        shell.gameContextMenu()->showGameContextMenu(halo, QPointF(10, 10));
        QueloAudio::resetCounts();

        shell.gameContextMenu()->dismiss();

        QVERIFY(!shell.gameContextMenu()->isOpen());
        QCOMPARE(shell.selectedGame(), nullptr);
        QVERIFY(!shell.removeConfirmation()->isOpen());
        QCOMPARE(shell.statusMessage(), QStringLiteral("Ready."));
        QCOMPARE(QueloAudio::count(QueloAudio::Cue::click), 0);
        TestEnvironment::reopenStore();
        QCOMPARE(TestEnvironment::games()->at(0)->title(), QStringLiteral("Halo"));
    }
};

QUELO_TEST(GameContextMenuTest)
#include "GameContextMenuTest.moc"
