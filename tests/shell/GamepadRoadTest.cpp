#include "model/DataService.h"
#include "FakeFileDialogs.h"
#include "kit/FocusNavigator.h"
#include "model/Game.h"
#include "shell/GamepadNavigation.h"
#include "LaunchProbe.h"
#include "LibrarySeed.h"
#include "model/Note.h"
#include "shell/QueloShellState.h"
#include "TestEnvironment.h"
#include "TestRegistry.h"
#include "UiHarness.h"
#include "VirtualGamepad.h"

#include <QQuickItem>
#include <QTest>

using Button = GamepadInput::Button;

// The real window driven by SDL's virtual controller: no mouse event reaches it, and the keyboard
// only types the letters a name and a note need.
class GamepadRoadTest : public QObject
{
    Q_OBJECT

    // Taps the buttons one after the other, as a player does.
    static void press(VirtualGamepad &pad, std::initializer_list<Button> buttons)
    {
        for (const Button button : buttons)
            pad.tap(button, 40);
    }
    static QueloShellState *shell(UiHarness &ui) { return qobject_cast<QueloShellState *>(ui.find(QStringLiteral("shellState"))); }

private slots:
    void init() { TestEnvironment::freshStore(); }

    // Onboarding, adding a game, its details, playing it (a real child process), coming back, and
    // writing a note.
    void theTypicalRoadWithTheController()
    {
        ScopedDouble<FakeFileDialogs, FileDialogs> dialogs;
        const LaunchProbe probe{TestEnvironment::makeFolder(QStringLiteral("probe-pad"))};
        const QString game = LaunchProbe::copyTo(TestEnvironment::makeFolder(QStringLiteral("Games/Lantern Fall")),
                                                 QStringLiteral("Lantern Fall.exe"));
        UiHarness ui;
        VirtualGamepad pad;
        QVERIFY(ui.waitUntilReady());
        QObject *flow = ui.find(QStringLiteral("onboardingState"));
        QVERIFY(flow);

        // Welcome: the first press shows the ring on "Get Started", the next one presses it.
        QTRY_COMPARE(ui.focusedItem(), QStringLiteral("onboarding0 0"));
        press(pad, {Button::a, Button::a});
        QTRY_COMPARE(flow->property("page").toInt(), 1);
        QTRY_VERIFY(ui.item(QStringLiteral("onboardingNameField"))->hasActiveFocus());
        ui.type(QStringLiteral("Mira"));
        press(pad, {Button::a});
        QTRY_COMPARE(flow->property("page").toInt(), 2);
        // No picture: down to "Continue", then "Enter Quelo".
        QTRY_COMPARE(ui.focusedItem(), QStringLiteral("onboarding2 0"));
        press(pad, {Button::dpadDown, Button::a});
        QTRY_COMPARE(flow->property("page").toInt(), 3);
        QTRY_COMPARE(ui.focusedItem(), QStringLiteral("onboarding3 0"));
        press(pad, {Button::a});
        QTRY_COMPARE(shell(ui)->appState(), AppState::ready);
        QCOMPARE(DataService::settings()->userName(), QStringLiteral("Mira"));

        // The empty library: along the row of chips and "Import Games" to "Add Game".
        QTRY_COMPARE(ui.focusedItem(), QStringLiteral("libraryControls 0"));
        const int chips = int(ui.property(QStringLiteral("libraryViewState"), "categories").toStringList().size());
        const QString atAddGame = QStringLiteral("libraryControls %1").arg(chips + 1);
        for (int step = 0; step <= chips; ++step)
            press(pad, {Button::dpadRight});
        QCOMPARE(ui.focusedItem(), atAddGame);
        press(pad, {Button::a});
        QTRY_VERIFY(ui.property(QStringLiteral("addGameDialog"), "opened").toBool());

        // The dialog: down to the program, A picks it (the title follows), down to "Add Game".
        QTRY_COMPARE(ui.focusedItem(), QStringLiteral("addGameDialog 0"));
        dialogs.fake.answers << FakeFileDialogs::Prepared{game, {}};
        press(pad, {Button::dpadDown, Button::dpadDown});
        QCOMPARE(ui.focusedItem(), QStringLiteral("addGameDialog 3"));
        press(pad, {Button::a});
        QTRY_COMPARE(ui.property(QStringLiteral("addGameTitleField"), "text").toString(), QStringLiteral("Lantern Fall"));
        press(pad, {Button::dpadDown, Button::dpadDown, Button::dpadRight});
        QCOMPARE(ui.focusedItem(), QStringLiteral("addGameDialog 6"));
        press(pad, {Button::a});
        QTRY_COMPARE(TestEnvironment::games()->count(), 1);
        QTRY_COMPARE(shell(ui)->statusMessage(), QStringLiteral("Added Lantern Fall."));

        // On the page made afresh, down to the new card; A opens its details, A again plays.
        QTRY_COMPARE(ui.property(QStringLiteral("libraryGrid"), "count").toInt(), 1);
        QTRY_COMPARE(ui.focusedItem(), atAddGame);
        press(pad, {Button::dpadDown});
        QTRY_COMPARE(ui.focusedItem(), QStringLiteral("libraryGrid 0"));
        press(pad, {Button::a});
        QTRY_VERIFY(shell(ui)->selectedGame());
        QTRY_COMPARE(ui.focusedItem(), QStringLiteral("gameDetails 0"));
        probe.arm(QStringLiteral("wait"));
        press(pad, {Button::a});
        QTRY_VERIFY(probe.hasStarted());
        QTRY_VERIFY(ui.item(QStringLiteral("nowPlayingCurtain")));

        // The running game has the controller: A is not "Return to Quelo". Holding Guide is.
        press(pad, {Button::a, Button::b});
        QTest::qWait(300);
        QVERIFY(ui.item(QStringLiteral("nowPlayingCurtain")));
        pad.setButton(Button::guide, true);
        QTRY_VERIFY_WITH_TIMEOUT(!ui.item(QStringLiteral("nowPlayingCurtain")), 3000);
        pad.setButton(Button::guide, false);
        QTRY_VERIFY(probe.isGone());
        QCOMPARE(shell(ui)->statusMessage(), QStringLiteral("Ready."));

        // Back on the card; its details again, closed with B.
        QTRY_COMPARE(ui.focusedItem(), QStringLiteral("libraryGrid 0"));
        press(pad, {Button::a});
        QTRY_COMPARE(ui.focusedItem(), QStringLiteral("gameDetails 0"));
        press(pad, {Button::b});
        QTRY_VERIFY(!shell(ui)->selectedGame());
        QTRY_COMPARE(ui.focusedItem(), QStringLiteral("libraryGrid 0"));

        // Back (Tab) to the dock, right to the notes, A; up into the page, to "New Note".
        press(pad, {Button::back});
        QTRY_COMPARE(ui.focusedItem(), QStringLiteral("dock 0"));
        press(pad, {Button::dpadRight, Button::dpadRight, Button::dpadRight, Button::a});
        QTRY_COMPARE(shell(ui)->currentTab(), 3);
        QTRY_COMPARE(ui.focusedItem(), QStringLiteral("dock 3"));
        press(pad, {Button::dpadUp});
        QTRY_COMPARE(ui.focusedItem(), QStringLiteral("notesHeader 0"));
        press(pad, {Button::a});
        QTRY_COMPARE(ui.focusedItem(), QStringLiteral("noteDialog 0"));
        QTRY_VERIFY(ui.item(QStringLiteral("noteTitleField"))->hasActiveFocus());
        ui.type(QStringLiteral("Shelf"));
        press(pad, {Button::back});
        QTRY_VERIFY(ui.item(QStringLiteral("noteContentField"))->hasActiveFocus());
        ui.type(QStringLiteral("more games"));
        press(pad, {Button::back, Button::back});
        QCOMPARE(ui.focusedItem(), QStringLiteral("noteDialog 3"));
        press(pad, {Button::a});
        QTRY_COMPARE(DataService::notes()->count(), 1);
        auto *note = qobject_cast<Note *>(DataService::notes()->get(0));
        QCOMPARE(note->title(), QStringLiteral("Shelf"));
        QCOMPARE(note->content(), QStringLiteral("more games"));
    }

    // A hands the web page the controller, which then scrolls the page, not the focus; B, which the
    // page would otherwise keep as Escape, takes it back.
    void theWebPageGivesTheControllerBack()
    {
        LibrarySeed::storeMixedLibrary();
        UiHarness ui;
        VirtualGamepad pad;
        QVERIFY(ui.waitUntilReady());
        QVERIFY(UiHarness::waitFor([&ui] { return ui.item(QStringLiteral("gameCard_0")); }));
        // The first press shows the ring, the second goes to the dock.
        press(pad, {Button::back, Button::back});
        QTRY_COMPARE(ui.focusedItem(), QStringLiteral("dock 0"));
        press(pad, {Button::dpadRight, Button::dpadRight, Button::a});
        QTRY_COMPARE(shell(ui)->currentTab(), 2);
        QVERIFY(UiHarness::waitFor([&ui] { return ui.item(QStringLiteral("webView")); }));
        // The page has slid in and its toolbar takes the focus: until then Up passes it by.
        QVERIFY(ui.waitUntilStill());
        QTRY_VERIFY(ui.property(QStringLiteral("browserToolbarZone"), "active").toBool());
        press(pad, {Button::dpadUp});
        QTRY_COMPARE(ui.focusedItem(), QStringLiteral("browserToolbar 0"));
        press(pad, {Button::dpadDown});
        QTRY_COMPARE(ui.focusedItem(), QStringLiteral("browserPage 0"));

        QQuickItem *webView = ui.item(QStringLiteral("webView"));
        press(pad, {Button::a});
        QTRY_VERIFY(webView->hasActiveFocus());
        press(pad, {Button::dpadDown, Button::dpadUp});
        QVERIFY(webView->hasActiveFocus());
        QCOMPARE(ui.focusedItem(), QStringLiteral("browserPage 0"));
        press(pad, {Button::b});
        QTRY_VERIFY(!webView->hasActiveFocus());
        QCOMPARE(shell(ui)->currentTab(), 2);
        press(pad, {Button::dpadUp});
        QTRY_COMPARE(ui.focusedItem(), QStringLiteral("browserToolbar 0"));
    }
};

QUELO_TEST(GamepadRoadTest)
#include "GamepadRoadTest.moc"
