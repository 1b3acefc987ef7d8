/*
 * Sends made-up key presses to a FocusNavigator over a small set of zones and checks where the
 * focus lands. A test builds a fresh Screen, whose constructor links the zones by name, fills the
 * shell's callbacks with recorders and runs pending events. Keys then go in through key() or
 * keys(), and at() gives the place back as text. On a fresh Screen the first arrow only shows the
 * ring, so a list of arrows spends one press before it moves anything. Checks that depend on zones
 * coming or going wait with QTRY_COMPARE, because the focus may settle only once events run.
 */
#include "kit/FocusNavigator.h"
#include "TestRegistry.h"

#include <QKeyEvent>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {
using Region = FocusZone::Region;

// A screen's worth of zones: the top bar (5 buttons), the library page (a row of 5 controls over a
// column of 24 consoles beside a grid of 10 cards 4 wide) and the dock (4 pages).
struct Screen {
    // Declared before the zones because their initialisers call zone(), which hands out its
    // address. Members are destroyed in reverse order, so the zones also go before the navigator
    // they point to.
    FocusNavigator navigator;
    // The last two arguments are the item count and the columns; 0 columns makes one row, so Right
    // walks through all the items.
    std::unique_ptr<FocusZone> topBar = zone(QStringLiteral("topBar"), Region::topBar, 5, 0);
    std::unique_ptr<FocusZone> controls = zone(QStringLiteral("controls"), Region::page, 5, 0);
    std::unique_ptr<FocusZone> sidebar = zone(QStringLiteral("sidebar"), Region::page, 24, 1);
    std::unique_ptr<FocusZone> grid = zone(QStringLiteral("grid"), Region::page, 10, 4);
    std::unique_ptr<FocusZone> dock = zone(QStringLiteral("dock"), Region::dock, 4, 0);
    QStringList shellCalls;
    bool popupOpen = false;

    // Links are given only inside the page. The controls have no "up" and the grid no "down", so
    // those moves cross to the top bar and the dock by region instead.
    Screen()
    {
        controls->setProperty("down", QStringLiteral("grid"));
        sidebar->setProperty("up", QStringLiteral("controls"));
        sidebar->setProperty("right", QStringLiteral("grid"));
        grid->setProperty("up", QStringLiteral("controls"));
        grid->setProperty("left", QStringLiteral("sidebar"));
        // Makes the grid the starting place, although the top bar, the controls and the sidebar
        // joined the navigator before it.
        grid->setPreferred(true);
        FocusNavigator::ShellKeys keys;
        // Answers true once for an open popup and false after that, since exchange clears the flag
        // as it reads it. The call is recorded either way, so a test can tell "asked" from
        // "closed".
        keys.closePopup = [this] {
            shellCalls << QStringLiteral("closePopup");
            return std::exchange(popupOpen, false);
        };
        keys.pageKeysAllowed = [] { return true; };
        keys.openSearch = [this] { shellCalls << QStringLiteral("search"); };
        keys.rescan = [this] { shellCalls << QStringLiteral("rescan"); };
        keys.toggleFullScreen = [this] { shellCalls << QStringLiteral("fullScreen"); };
        // Pages count from 0, so Ctrl+1 arrives as page 0. A page past the last is refused before
        // anything is recorded, which lets a test check that the key was not taken and that the
        // shell did nothing.
        keys.showPage = [this](int page) {  // a shell of four pages
            if (page >= 4)
                return false;
            shellCalls << QStringLiteral("page%1").arg(page);
            return true;
        };
        keys.quit = [this] { shellCalls << QStringLiteral("quit"); };
        navigator.setShellKeys(std::move(keys));
        // Runs what the zones queued while they were set up, so a test can read the focus right
        // after building a Screen.
        QCoreApplication::processEvents();
    }

    std::unique_ptr<FocusZone> zone(const QString &name, Region region, int count, int columns)
    {
        auto made = std::make_unique<FocusZone>();
        made->setName(name);
        made->setRegion(region);
        made->setCount(count);
        made->setColumns(columns);
        // Set last, so the navigator meets a zone that already has its name, region and shape.
        made->setNavigator(&navigator);
        return made;
    }

    // Sends a press without a release and returns whether the navigator took the key. The focus
    // item stands for the item holding the keyboard focus; it is null unless a test needs one with
    // arrows of its own.
    bool key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, QQuickItem *focusItem = nullptr)
    {
        const QKeyEvent event(QEvent::KeyPress, key, modifiers);
        return navigator.handleKey(event, focusItem);
    }
    // Where the focus is, as "zone index".
    QString at() const
    {
        // No zone is a valid state, for instance just after the current one was destroyed, and
        // reads as "none".
        FocusZone *zone = navigator.currentZone();
        return zone ? zone->name() + QLatin1Char(' ') + QString::number(zone->currentIndex()) : QStringLiteral("none");
    }
    void keys(std::initializer_list<int> pressed)
    {
        // The answers are dropped here; tests that care whether a key was taken call key()
        // themselves.
        for (int k : pressed)
            key(k);
    }
};
}

// The window's one keyboard focus: arrows within and across zones and regions, Tab between regions,
// layers that hold the focus and give it back, Escape one thing at a time, and the shortcuts.
class FocusNavigatorTest : public QObject
{
    Q_OBJECT

private slots:
    void firstKeyShowsTheRingOnThePreferredZone()
    {
        Screen screen;
        QCOMPARE(screen.at(), QStringLiteral("grid 0"));
        QVERIFY(!screen.navigator.ringVisible());
        // The zone already has a current item, 0, but its ring index stays -1 until a key makes
        // the ring visible.
        QCOMPARE(screen.grid->ringIndex(), -1);
        screen.key(Qt::Key_Down);
        QVERIFY(screen.navigator.ringVisible());
        QCOMPARE(screen.at(), QStringLiteral("grid 0"));
        QCOMPARE(screen.grid->ringIndex(), 0);
        // The ring is showing now, so this press moves: one row down in a grid 4 wide is 0 to 4.
        screen.key(Qt::Key_Down);
        QCOMPARE(screen.at(), QStringLiteral("grid 4"));
    }

    void arrowsCrossZonesAndRegions_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("at");
        const int up = Qt::Key_Up, down = Qt::Key_Down, left = Qt::Key_Left, right = Qt::Key_Right;
        // The first Down shows the ring, the next two go 0 to 4 to 8, and the fourth leaves the
        // last row for the dock.
        QTest::newRow("down through the grid to the dock") << QList<int>{down, down, down, down} << "dock 0";
        QTest::newRow("up from the grid to the controls") << QList<int>{up, up} << "controls 0";
        QTest::newRow("up past the controls to the top bar") << QList<int>{up, up, up} << "topBar 0";
        QTest::newRow("left from the first column to the sidebar") << QList<int>{left, left} << "sidebar 0";
        // Down shows the ring and then reaches card 4, Left leaves for the sidebar, and Right
        // comes back to 4 and not to 0: a zone keeps its current item while the focus is
        // elsewhere.
        QTest::newRow("back right to the card it left") << QList<int>{down, down, left, right} << "grid 4";
        QTest::newRow("down the sidebar, then up again to the controls") << QList<int>{left, left, down, up, up} << "controls 0";
        QTest::newRow("up from the dock returns to the card") << QList<int>{right, down, down, down, up} << "grid 8";
        QTest::newRow("nothing beyond the top bar") << QList<int>{up, up, up, up} << "topBar 0";
        // Four Downs reach dock 0 and three Rights reach dock 3; the fourth Right has nowhere to
        // go and leaves the focus there.
        QTest::newRow("right at the end of the dock stays") << QList<int>{down, down, down, down, right, right, right, right} << "dock 3";
    }
    void arrowsCrossZonesAndRegions()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QString, at);
        Screen screen;
        // Each press must count as taken, even one that only shows the ring or finds nothing
        // beyond the top bar.
        for (int k : keys)
            QVERIFY(screen.key(k));
        QCOMPARE(screen.at(), at);
    }

    void tabStepsThroughTheRegions()
    {
        Screen screen;
        screen.keys({Qt::Key_Right, Qt::Key_Right});  // ring on, grid 1
        screen.key(Qt::Key_Tab);
        QCOMPARE(screen.at(), QStringLiteral("dock 0"));
        screen.key(Qt::Key_Tab);
        QCOMPARE(screen.at(), QStringLiteral("topBar 0"));
        // The regions go round from the dock to the top bar and on to the page, which takes up its
        // last place, grid 1, and not its first item.
        screen.key(Qt::Key_Tab);
        QCOMPARE(screen.at(), QStringLiteral("grid 1"));
        screen.key(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(screen.at(), QStringLiteral("topBar 0"));
    }

    void aLayerHoldsTheFocusAndGivesItBack()
    {
        Screen screen;
        screen.keys({Qt::Key_Down, Qt::Key_Right, Qt::Key_Down});  // grid 5
        FocusZone overlay;
        overlay.setName(QStringLiteral("overlay"));
        overlay.setRegion(Region::layer);
        overlay.setCount(3);
        // A zone starts out active, so the overlay is switched off before it meets the navigator;
        // otherwise it would take the focus at once.
        overlay.setActive(false);
        overlay.setNavigator(&screen.navigator);
        QCoreApplication::processEvents();
        QCOMPARE(screen.at(), QStringLiteral("grid 5"));

        overlay.setActive(true);
        QTRY_COMPARE(screen.at(), QStringLiteral("overlay 0"));
        // Arrows, Tab and the shortcuts that change the page stay inside the layer.
        screen.keys({Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down});
        // Three Rights over three items go 1, 2 and stay at 2, and Down finds no second row. None
        // of them falls through to the page behind.
        QCOMPARE(screen.at(), QStringLiteral("overlay 2"));
        // With no other region to go to, Tab steps through the layer's own items and wraps: from
        // the last, 2, to 0, and Backtab from 0 to 2.
        screen.key(Qt::Key_Tab);
        QCOMPARE(screen.at(), QStringLiteral("overlay 0"));
        screen.key(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(screen.at(), QStringLiteral("overlay 2"));
        // Ctrl+2 would show a page on the bare screen; under a layer it is not taken and the shell
        // hears nothing.
        QVERIFY(!screen.key(Qt::Key_2, Qt::ControlModifier));
        QVERIFY(screen.shellCalls.isEmpty());

        QSignalSpy activated(&overlay, &FocusZone::activated);
        screen.key(Qt::Key_Return);
        QCOMPARE(activated.count(), 1);
        QCOMPARE(activated.first().first().toInt(), 2);

        // Closed, it gives the focus back to the card that had it; opened again, it starts at its
        // first item.
        overlay.setActive(false);
        // The overlay was left at item 2, yet it opens at 0 the next time, while the grid returns
        // to 5. Layers forget their place and page zones keep it.
        QTRY_COMPARE(screen.at(), QStringLiteral("grid 5"));
        overlay.setActive(true);
        QTRY_COMPARE(screen.at(), QStringLiteral("overlay 0"));
    }

    // A dialog's rows of fields with its buttons in a row of their own below them.
    void theLastRowSitsBelowTheGivenRows()
    {
        Screen screen;
        FocusZone dialog;
        dialog.setName(QStringLiteral("dialog"));
        dialog.setRegion(Region::layer);
        // With the last row the shape is 1, 2, 2: item 0, then 1 and 2, then the buttons 3 and 4.
        // The second and third Down therefore go 0 to 1 to 3.
        dialog.setRows({1, 2});
        dialog.setLastRow(2);
        dialog.setNavigator(&screen.navigator);
        QCOMPARE(dialog.itemCount(), 5);
        QCOMPARE(dialog.givenRows(), QList<int>({1, 2}));
        QTRY_COMPARE(screen.at(), QStringLiteral("dialog 0"));
        screen.keys({Qt::Key_Down, Qt::Key_Down, Qt::Key_Down});  // the first shows the ring
        QCOMPARE(screen.at(), QStringLiteral("dialog 3"));
        screen.key(Qt::Key_Right);
        QCOMPARE(screen.at(), QStringLiteral("dialog 4"));

        // Without buttons only the fields remain.
        dialog.setLastRow(0);
        // A last row of 0 adds no row at all, so rows() ends with the fields and has no trailing
        // 0.
        QCOMPARE(dialog.itemCount(), 3);
        QCOMPARE(dialog.rows(), QList<int>({1, 2}));
    }

    void focusComesBackToAPageMadeAfresh()
    {
        Screen screen;
        screen.keys({Qt::Key_Down, Qt::Key_Down, Qt::Key_Right});  // grid 5
        // The page is made again: its zones go and come back in one go.
        screen.grid.reset();
        // Read before any events run, so the focus has not yet moved to another zone. The zone
        // made next is neither preferred nor linked, so it gets the focus back at 5 only by
        // standing in for the old one.
        QCOMPARE(screen.at(), QStringLiteral("none"));
        screen.grid = screen.zone(QStringLiteral("grid"), Region::page, 10, 4);
        QTRY_COMPARE(screen.at(), QStringLiteral("grid 5"));
    }

    // A screen made a piece at a time: the focus rests on what is there first, moves on to the
    // preferred zone when it comes, and stays once a key or the pointer has placed it.
    void focusFollowsAScreenMadeInPiecesUntilPlaced()
    {
        Screen screen;
        screen.grid.reset();
        screen.sidebar.reset();
        // The top bar is there too and joined first, but the focus rests in the page.
        QTRY_COMPARE(screen.at(), QStringLiteral("controls 0"));
        screen.grid = screen.zone(QStringLiteral("grid"), Region::page, 10, 4);
        screen.grid->setPreferred(true);
        QTRY_COMPARE(screen.at(), QStringLiteral("grid 0"));

        // Counts as placing the focus, just as a key would, so the preferred zone that arrives
        // next must not pull it away.
        screen.controls->focusItem(2);
        auto later = screen.zone(QStringLiteral("later"), Region::page, 3, 0);
        later->setPreferred(true);
        // A QTRY_COMPARE would pass on its first look, before a wrong move had the chance to
        // happen; running the events first makes the check mean something.
        QCoreApplication::processEvents();
        QCOMPARE(screen.at(), QStringLiteral("controls 2"));
    }

    void enterAndTheMenuKeyReachTheFocusedItem_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("menu");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier) << false;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << false;
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier) << false;
        QTest::newRow("Menu") << int(Qt::Key_Menu) << int(Qt::NoModifier) << true;
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier) << true;
    }
    void enterAndTheMenuKeyReachTheFocusedItem()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, menu);
        Screen screen;
        QSignalSpy activated(screen.grid.get(), &FocusZone::activated);
        QSignalSpy menus(screen.grid.get(), &FocusZone::menuRequested);
        // The first key only shows where the focus is.
        screen.key(key, Qt::KeyboardModifiers(modifiers));
        // Nothing may fire while the ring is still hidden, or the user would open an item without
        // seeing which one.
        QCOMPARE(activated.count() + menus.count(), 0);
        screen.key(Qt::Key_Right);
        screen.key(key, Qt::KeyboardModifiers(modifiers));
        QSignalSpy &fired = menu ? menus : activated;
        QCOMPARE(fired.count(), 1);
        QCOMPARE(fired.first().first().toInt(), 1);
        // The sum also proves that the other signal stayed silent.
        QCOMPARE(activated.count() + menus.count(), 1);
    }

    // Escape closes the newest layer first (a menu over an overlay), then the overlay, then the
    // shell's popups; it never does more than one thing, and with nothing open it does nothing.
    void escapeClosesOneThingAtATime()
    {
        Screen screen;
        screen.popupOpen = true;
        FocusZone overlay;
        overlay.setName(QStringLiteral("overlay"));
        overlay.setRegion(Region::layer);
        overlay.setCount(3);
        overlay.setNavigator(&screen.navigator);
        FocusZone menu;
        menu.setName(QStringLiteral("menu"));
        menu.setRegion(Region::layer);
        menu.setCount(3);
        // Joins after the overlay, which makes it the newest layer and the first to get Escape.
        menu.setNavigator(&screen.navigator);
        QStringList closed;
        // The navigator only asks; the handler closes the layer by making it inactive. That is
        // what lets the next Escape reach the layer below.
        connect(&overlay, &FocusZone::dismissRequested, &overlay, [&] { closed << "overlay"; overlay.setActive(false); });
        connect(&menu, &FocusZone::dismissRequested, &menu, [&] { closed << "menu"; menu.setActive(false); });

        QVERIFY(screen.key(Qt::Key_Escape));
        QCOMPARE(closed, QStringList{"menu"});
        QVERIFY(screen.key(Qt::Key_Escape));
        QCOMPARE(closed, (QStringList{"menu", "overlay"}));
        QVERIFY(screen.shellCalls.isEmpty());
        QVERIFY(screen.key(Qt::Key_Escape));
        QCOMPARE(screen.shellCalls, QStringList{"closePopup"});
        // The popup is already closed, so closePopup answers false this time. The key still counts
        // as taken, and it does not go on to quit.
        QVERIFY(screen.key(Qt::Key_Escape));
        QCOMPARE(screen.shellCalls, (QStringList{"closePopup", "closePopup"}));
        QCOMPARE(closed.size(), 2);
        QVERIFY(!screen.shellCalls.contains(QStringLiteral("quit")));
    }

    void shortcutsGoToTheShell_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("call");
        QTest::newRow("Ctrl+F") << int(Qt::Key_F) << int(Qt::ControlModifier) << "search";
        QTest::newRow("F5") << int(Qt::Key_F5) << int(Qt::NoModifier) << "rescan";
        QTest::newRow("F11") << int(Qt::Key_F11) << int(Qt::NoModifier) << "fullScreen";
        QTest::newRow("Ctrl+1") << int(Qt::Key_1) << int(Qt::ControlModifier) << "page0";
        QTest::newRow("Ctrl+4") << int(Qt::Key_4) << int(Qt::ControlModifier) << "page3";
        QTest::newRow("Ctrl+Q") << int(Qt::Key_Q) << int(Qt::ControlModifier) << "quit";
    }
    void shortcutsGoToTheShell()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, call);
        Screen screen;
        // Sent as the very first key: a shortcut works at once and is not used up by showing the
        // ring.
        QVERIFY(screen.key(key, Qt::KeyboardModifiers(modifiers)));
        QCOMPARE(screen.shellCalls, QStringList{call});
    }

    // An item that keeps arrows of its own (a slider's Left and Right, a colour square's four)
    // gets them and Enter; Tab and Escape still move the focus on.
    void heldArrowsStayWithTheItem_data()
    {
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("taken");  // the keys the navigator takes, of the arrows, Enter, Tab
        QTest::newRow("none") << QString() << QStringLiteral("LRUDET");
        QTest::newRow("left and right") << QStringLiteral("leftRight") << QStringLiteral("UDT");
        QTest::newRow("all") << QStringLiteral("all") << QStringLiteral("T");
    }
    void heldArrowsStayWithTheItem()
    {
        QFETCH(QString, held);
        QFETCH(QString, taken);
        Screen screen;
        QQuickItem item;
        // Left unset for the "none" row, so that row covers an item without the property, not one
        // with an empty value.
        if (!held.isEmpty())
            item.setProperty("heldArrows", held);
        const QList<std::pair<QChar, int>> keys = {{u'L', Qt::Key_Left}, {u'R', Qt::Key_Right}, {u'U', Qt::Key_Up},
                                                   {u'D', Qt::Key_Down}, {u'E', Qt::Key_Return}, {u'T', Qt::Key_Tab}};
        QString used;
        for (const auto &[letter, key] : keys) {
            // Left comes first while the ring is hidden, so "leftRight" also shows that a held
            // arrow is not taken just to show the ring. Tab comes last, as it leaves the region.
            if (screen.key(key, Qt::NoModifier, &item))
                used += letter;
        }
        QCOMPARE(used, taken);
        QVERIFY(screen.key(Qt::Key_Escape, Qt::NoModifier, &item));
    }

    void plainLettersAreNotTaken()
    {
        Screen screen;
        QVERIFY(!screen.key(Qt::Key_F));
        // Ctrl+5 asks for page 4, which this four-page shell refuses, so the key is left for
        // others.
        QVERIFY(!screen.key(Qt::Key_5, Qt::ControlModifier));
        QVERIFY(screen.shellCalls.isEmpty());
    }
};

// The test class has Q_OBJECT in a .cpp file, so moc's output must be included after it, under
// this file's own name.
QUELO_TEST(FocusNavigatorTest)
#include "FocusNavigatorTest.moc"
