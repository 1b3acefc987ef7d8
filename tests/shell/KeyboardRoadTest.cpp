#include "model/DataService.h"
#include "FakeFileDialogs.h"
#include "kit/FocusNavigator.h"
#include "model/Game.h"
#include "LaunchProbe.h"
#include "LibrarySeed.h"
#include "model/Note.h"
#include "shell/QueloShellState.h"
#include "TestEnvironment.h"
#include "TestRegistry.h"
#include "UiHarness.h"

#include <QQuickItem>
#include <QTest>

// The real window driven by keys alone: no mouse event reaches it in these tests.
class KeyboardRoadTest : public QObject
{
    Q_OBJECT

    static QueloShellState *shell(UiHarness &ui) { return qobject_cast<QueloShellState *>(ui.find(QStringLiteral("shellState"))); }

private slots:
    void init() { TestEnvironment::freshStore(); }

    // Onboarding, adding a game, its details, playing it (a real child process), coming back, and
    // writing a note.
    void theTypicalRoadWithKeysOnly()
    {
        ScopedDouble<FakeFileDialogs, FileDialogs> dialogs;
        const LaunchProbe probe{TestEnvironment::makeFolder(QStringLiteral("probe-keys"))};
        const QString game = LaunchProbe::copyTo(TestEnvironment::makeFolder(QStringLiteral("Games/Lantern Fall")),
                                                 QStringLiteral("Lantern Fall.exe"));
        UiHarness ui;
        QVERIFY(ui.waitUntilReady());
        QObject *flow = ui.find(QStringLiteral("onboardingState"));
        QVERIFY(flow);

        // Welcome: the first key shows the ring on "Get Started", the next one presses it.
        QTRY_COMPARE(ui.focusedItem(), QStringLiteral("onboarding0 0"));
        ui.press({Qt::Key_Return, Qt::Key_Return});
        QTRY_COMPARE(flow->property("page").toInt(), 1);
        QTRY_COMPARE(ui.focusedItem(), QStringLiteral("onboarding1 0"));
        QTRY_VERIFY(ui.item(QStringLiteral("onboardingNameField"))->hasActiveFocus());
        ui.type(QStringLiteral("Mira"));
        ui.press(Qt::Key_Return);
        QTRY_COMPARE(flow->property("page").toInt(), 2);
        // No picture: down to "Continue", then "Enter Quelo".
        QTRY_COMPARE(ui.focusedItem(), QStringLiteral("onboarding2 0"));
        ui.press({Qt::Key_Down, Qt::Key_Return});
        QTRY_COMPARE(flow->property("page").toInt(), 3);
        QTRY_COMPARE(ui.focusedItem(), QStringLiteral("onboarding3 0"));
        ui.press(Qt::Key_Return);
        QTRY_COMPARE(shell(ui)->appState(), AppState::ready);
        QCOMPARE(DataService::settings()->userName(), QStringLiteral("Mira"));

        // The empty library: the focus starts on the row that ends with "Add Game".
        QTRY_COMPARE(ui.focusedItem(), QStringLiteral("libraryControls 0"));
        ui.press({Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right});
        QCOMPARE(ui.focusedItem(), QStringLiteral("libraryControls 5"));
        ui.press(Qt::Key_Return);
        QTRY_VERIFY(ui.property(QStringLiteral("addGameDialog"), "opened").toBool());

        // The dialog: the mode switch, the title, the program, the cover, then the buttons.
        QTRY_COMPARE(ui.focusedItem(), QStringLiteral("addGameDialog 0"));
        dialogs.fake.answers << FakeFileDialogs::Prepared{game, {}};
        ui.press({Qt::Key_Down, Qt::Key_Down});
        QCOMPARE(ui.focusedItem(), QStringLiteral("addGameDialog 3"));
        ui.press(Qt::Key_Return);
        QTRY_COMPARE(ui.property(QStringLiteral("addGameTitleField"), "text").toString(), QStringLiteral("Lantern Fall"));
        ui.press({Qt::Key_Down, Qt::Key_Down, Qt::Key_Right});
        QCOMPARE(ui.focusedItem(), QStringLiteral("addGameDialog 6"));
        ui.press(Qt::Key_Return);
        QTRY_COMPARE(TestEnvironment::games()->count(), 1);
        QTRY_COMPARE(shell(ui)->statusMessage(), QStringLiteral("Added Lantern Fall."));

        // Back on the page made afresh, at "Add Game"; down to the new card, Enter opens its details.
        QTRY_COMPARE(ui.property(QStringLiteral("libraryGrid"), "count").toInt(), 1);
        QTRY_COMPARE(ui.focusedItem(), QStringLiteral("libraryControls 5"));
        ui.press(Qt::Key_Down);
        QTRY_COMPARE(ui.focusedItem(), QStringLiteral("libraryGrid 0"));
        ui.press(Qt::Key_Return);
        QTRY_VERIFY(shell(ui)->selectedGame());
        QTRY_COMPARE(ui.focusedItem(), QStringLiteral("gameDetails 0"));

        // "Play" starts the game behind the curtain; "Return to Quelo" is the curtain's one key.
        probe.arm(QStringLiteral("wait"));
        ui.press(Qt::Key_Return);
        QTRY_VERIFY(probe.hasStarted());
        QTRY_VERIFY(ui.item(QStringLiteral("nowPlayingCurtain")));
        QTRY_COMPARE(ui.focusedItem(), QStringLiteral("nowPlaying 0"));
        ui.press(Qt::Key_Return);
        QTRY_VERIFY(!ui.item(QStringLiteral("nowPlayingCurtain")));
        QTRY_VERIFY(probe.isGone());
        QCOMPARE(shell(ui)->statusMessage(), QStringLiteral("Ready."));

        // Playing closed the details: the focus is back on the card. Open them again and close them
        // with Escape; the focus comes back to the card again.
        QVERIFY(!shell(ui)->selectedGame());
        QTRY_COMPARE(ui.focusedItem(), QStringLiteral("libraryGrid 0"));
        ui.press(Qt::Key_Return);
        QTRY_COMPARE(ui.focusedItem(), QStringLiteral("gameDetails 0"));
        ui.press(Qt::Key_Escape);
        QTRY_VERIFY(!shell(ui)->selectedGame());
        QTRY_COMPARE(ui.focusedItem(), QStringLiteral("libraryGrid 0"));
        QVERIFY(ui.window()->isVisible());

        // Ctrl+4: the notes page; "New Note", a title, Tab to the text, Tab twice to "Save".
        ui.press(Qt::Key_4, Qt::ControlModifier);
        QTRY_COMPARE(shell(ui)->currentTab(), 3);
        QTRY_COMPARE(ui.focusedItem(), QStringLiteral("notesHeader 0"));
        ui.press(Qt::Key_Return);
        QTRY_COMPARE(ui.focusedItem(), QStringLiteral("noteDialog 0"));
        QTRY_VERIFY(ui.item(QStringLiteral("noteTitleField"))->hasActiveFocus());
        ui.type(QStringLiteral("Shelf"));
        ui.press(Qt::Key_Tab);
        QTRY_VERIFY(ui.item(QStringLiteral("noteContentField"))->hasActiveFocus());
        ui.type(QStringLiteral("more games"));
        ui.press({Qt::Key_Tab, Qt::Key_Tab});
        QCOMPARE(ui.focusedItem(), QStringLiteral("noteDialog 3"));
        ui.press(Qt::Key_Return);
        QTRY_COMPARE(DataService::notes()->count(), 1);
        auto *note = qobject_cast<Note *>(DataService::notes()->get(0));
        QCOMPARE(note->title(), QStringLiteral("Shelf"));
        QCOMPARE(note->content(), QStringLiteral("more games"));
    }

    // The heading's sort pill opens its list, whose orders the arrows walk; the tile slider takes
    // Left and Right while it has the focus and gives them back when the focus moves on.
    void sortOrderAndTileSizeByKeys()
    {
        LibrarySeed::storeMixedLibrary();
        UiHarness ui;
        QVERIFY(ui.waitUntilReady());
        QVERIFY(UiHarness::waitFor([&ui] { return ui.item(QStringLiteral("gameCard_0")); }));
        QObject *library = ui.find(QStringLiteral("libraryViewState"));
        const QStringList orders = library->property("sortLabels").toStringList();
        QVERIFY(library->property("sortLabel").toString() != orders.at(2));

        ui.press({Qt::Key_Down, Qt::Key_Up, Qt::Key_Up, Qt::Key_Right, Qt::Key_Right});
        QCOMPARE(ui.focusedItem(), QStringLiteral("libraryHeading 2"));
        ui.press(Qt::Key_Return);
        QTRY_COMPARE(ui.focusedItem(), QStringLiteral("sortChoices 0"));
        ui.press({Qt::Key_Down, Qt::Key_Down, Qt::Key_Return});
        QTRY_COMPARE(library->property("sortLabel").toString(), orders.at(2));
        QTRY_VERIFY(!ui.property(QStringLiteral("sortChoices"), "visible").toBool());
        QTRY_COMPARE(ui.focusedItem(), QStringLiteral("libraryHeading 2"));

        const qreal size = library->property("gridTileSize").toReal();
        ui.press(Qt::Key_Right);
        QCOMPARE(ui.focusedItem(), QStringLiteral("libraryHeading 3"));
        QTRY_VERIFY(ui.item(QStringLiteral("tileSizeSlider"))->hasActiveFocus());
        ui.press({Qt::Key_Right, Qt::Key_Right, Qt::Key_Left});
        QCOMPARE(library->property("gridTileSize").toReal(), size + 25);
        QCOMPARE(ui.focusedItem(), QStringLiteral("libraryHeading 3"));
        ui.press({Qt::Key_Down, Qt::Key_Right});
        QCOMPARE(ui.focusedItem(), QStringLiteral("libraryControls 1"));
        QVERIFY(!ui.item(QStringLiteral("tileSizeSlider"))->hasActiveFocus());
        QCOMPARE(library->property("gridTileSize").toReal(), size + 25);
    }

    // The web page's toolbar: the buttons, then the address field, which keeps Left and Right and
    // takes Enter. Below it the page itself is one stop: Enter hands it every key, F6 takes them
    // back, and Down goes on to the dock.
    void webPageByKeys()
    {
        LibrarySeed::storeMixedLibrary();
        UiHarness ui;
        QVERIFY(ui.waitUntilReady());
        QVERIFY(UiHarness::waitFor([&ui] { return ui.item(QStringLiteral("gameCard_0")); }));
        ui.press(Qt::Key_3, Qt::ControlModifier);
        QTRY_COMPARE(shell(ui)->currentTab(), 2);
        QVERIFY(UiHarness::waitFor([&ui] { return ui.item(QStringLiteral("addressField")); }));
        QTRY_COMPARE(ui.focusedItem(), QStringLiteral("browserToolbar 0"));
        ui.press({Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right});
        QCOMPARE(ui.focusedItem(), QStringLiteral("browserToolbar 4"));
        QTRY_VERIFY(ui.item(QStringLiteral("addressField"))->hasActiveFocus());
        ui.press({Qt::Key_Left, Qt::Key_Right});
        QCOMPARE(ui.focusedItem(), QStringLiteral("browserToolbar 4"));
        QObject *browser = ui.find(QStringLiteral("mediaBrowserViewState"));
        QTRY_VERIFY_WITH_TIMEOUT(!browser->property("isLoading").toBool(), 10000);
        ui.press(Qt::Key_A, Qt::ControlModifier);
        ui.type(QStringLiteral("quelo.invalid"));
        QCOMPARE(ui.property(QStringLiteral("addressField"), "text").toString(), QStringLiteral("quelo.invalid"));
        ui.press(Qt::Key_Return);
        QObject *web = browser->property("webViewHandle").value<QObject *>();
        QVERIFY(web);
        QTRY_VERIFY(web->property("url").toUrl().toString().contains(QStringLiteral("quelo.invalid")));
        QCOMPARE(ui.focusedItem(), QStringLiteral("browserToolbar 4"));
        ui.press(Qt::Key_Down);
        QCOMPARE(ui.focusedItem(), QStringLiteral("browserPage 0"));
        QVERIFY(!ui.item(QStringLiteral("addressField"))->hasActiveFocus());
        auto *webView = qobject_cast<QQuickItem *>(web);
        QVERIFY(!webView->hasActiveFocus());
        QCOMPARE(ui.property(QStringLiteral("webKeysHint"), "visible").toBool(), true);

        ui.press(Qt::Key_Return);
        QTRY_VERIFY(webView->hasActiveFocus());
        ui.press({Qt::Key_Down, Qt::Key_Up, Qt::Key_Escape});
        QVERIFY(webView->hasActiveFocus());
        QCOMPARE(ui.focusedItem(), QStringLiteral("browserPage 0"));
        QCOMPARE(shell(ui)->currentTab(), 2);

        ui.press(Qt::Key_F6);
        QVERIFY(!webView->hasActiveFocus());
        QCOMPARE(ui.focusedItem(), QStringLiteral("browserPage 0"));
        ui.press(Qt::Key_Down);
        QCOMPARE(ui.focusedItem().section(QLatin1Char(' '), 0, 0), QStringLiteral("dock"));
    }

    // Escape closes the newest thing first (menu, details, control centre, search), one a press,
    // and with nothing open it does nothing: the window stays.
    void escapeClosesOneThingAtATime()
    {
        LibrarySeed::storeMixedLibrary();
        UiHarness ui;
        QVERIFY(ui.waitUntilReady());
        QVERIFY(UiHarness::waitFor([&ui] { return ui.item(QStringLiteral("gameCard_0")); }));
        QObject *menu = shell(ui)->gameContextMenu();

        ui.press(Qt::Key_F, Qt::ControlModifier);
        QVERIFY(shell(ui)->isSearchOpen());
        QTRY_VERIFY(ui.item(QStringLiteral("searchField"))->hasActiveFocus());
        ui.press({Qt::Key_Down, Qt::Key_Down, Qt::Key_Up});
        QCOMPARE(ui.focusedItem(), QStringLiteral("libraryGrid 0"));
        QVERIFY(!ui.item(QStringLiteral("searchField"))->hasActiveFocus());

        ui.press(Qt::Key_Menu);
        QTRY_VERIFY(menu->property("isOpen").toBool());
        QTRY_COMPARE(ui.focusedItem(), QStringLiteral("gameContextMenu 0"));
        ui.press(Qt::Key_Escape);
        QTRY_VERIFY(!menu->property("isOpen").toBool());
        QVERIFY(shell(ui)->isSearchOpen());
        QTRY_COMPARE(ui.focusedItem(), QStringLiteral("libraryGrid 0"));

        ui.press(Qt::Key_F10, Qt::ShiftModifier);
        QTRY_VERIFY(menu->property("isOpen").toBool());
        ui.press(Qt::Key_Escape);
        QTRY_VERIFY(!menu->property("isOpen").toBool());

        ui.press(Qt::Key_Return);
        QTRY_VERIFY(shell(ui)->selectedGame());
        ui.press(Qt::Key_Escape);
        QTRY_VERIFY(!shell(ui)->selectedGame());
        QVERIFY(shell(ui)->isSearchOpen());
        QTRY_COMPARE(ui.focusedItem(), QStringLiteral("libraryGrid 0"));

        shell(ui)->toggleControlCenter();
        QTRY_COMPARE(ui.focusedItem(), QStringLiteral("controlCenter 0"));
        // Profile, quick launch, full screen, then the emulators, then "Quit Quelo".
        for (int i = 0; i < 3; ++i)
            ui.press(Qt::Key_Down);
        QTRY_COMPARE(ui.focusedItem(), QStringLiteral("controlCenter 3"));
        ui.press(Qt::Key_Down);
        QTRY_COMPARE(ui.focusedItem(), QStringLiteral("controlCenter 4"));
        ui.press(Qt::Key_Up);
        QTRY_COMPARE(ui.focusedItem(), QStringLiteral("controlCenter 3"));
        ui.press(Qt::Key_Return);
        QTRY_VERIFY(ui.property(QStringLiteral("emulatorsDialog"), "opened").toBool());
        ui.press(Qt::Key_Escape);
        QTRY_VERIFY(!ui.property(QStringLiteral("emulatorsDialog"), "opened").toBool());
        QTRY_COMPARE(ui.focusedItem(), QStringLiteral("controlCenter 3"));
        ui.press(Qt::Key_Escape);
        QVERIFY(!shell(ui)->showControlCenter());
        QVERIFY(shell(ui)->isSearchOpen());

        ui.press(Qt::Key_Escape);
        QVERIFY(!shell(ui)->isSearchOpen());
        ui.press(Qt::Key_Escape);
        QTRY_COMPARE(ui.focusedItem(), QStringLiteral("libraryGrid 0"));
        QVERIFY(ui.window()->isVisible());
        QCOMPARE(shell(ui)->appState(), AppState::ready);
    }
};

QUELO_TEST(KeyboardRoadTest)
#include "KeyboardRoadTest.moc"
