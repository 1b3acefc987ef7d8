/*
 * Drives the shell's state object without its real screens and checks what the user would notice:
 * the boot, onboarding and ready states, the current tab, the selected and hovered game, the
 * status line and the clicks counted. A typical test writes settings or games into a fresh store,
 * builds a shell on top, calls its methods and compares the result. Settings that a shell should
 * start with have to be stored before it is constructed. Where saving matters, the store is
 * reopened before values are read back, so that they cannot come from memory. Tests of timers and
 * delayed signals let the event loop run through waits.
 */
#include "model/DataService.h"
#include "model/Library.h"
#include "FakeFileDialogs.h"
#include "FakeWindowControl.h"
#include "shell/OnboardingState.h"
#include "platform/QueloAudio.h"
#include "shell/QueloShellState.h"
#include "TestEnvironment.h"
#include "TestRegistry.h"

#include <QQuickWindow>
#include <QSignalSpy>
#include <QKeyEvent>
#include <QTest>

namespace {
// Only the title is filled in, so a game made here has no executable path, which the quick launch
// test relies on. The caller gets a bare pointer and hands it on to the game list or the library.
Game *makeGame(const QString &title)
{
    Game::Fields fields;
    fields.title = title;
    return new Game(fields);
}
// Counts the click cues since the last resetCounts(), so a test that clicks while setting up
// resets the counts again before the step it measures.
int clicks()
{
    return QueloAudio::count(QueloAudio::Cue::click);
}
}

class ShellStateTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Qt Test runs init() before each test function and again before each data row, so neither
        // stored settings nor click counts leak from one row into the next.
        TestEnvironment::freshStore();
        QueloAudio::resetCounts();
    }

    void startsBootingWithStoredPreferences()
    {
        // These are written before the shell exists because it is expected to have them right
        // after construction, without any further call.
        DataService::settings()->setQuickLaunch(true);
        DataService::settings()->setUserName(QStringLiteral("Mira"));
        DataService::settings()->setProfilePic(QStringLiteral("/no/such/picture.png"));
        QueloShellState shell;
        QCOMPARE(shell.appState(), AppState::booting);
        QCOMPARE(shell.statusMessage(), QStringLiteral("Initializing..."));
        QCOMPARE(shell.currentTab(), 0);
        QCOMPARE(shell.viewMode(), ViewMode::grid);
        QVERIFY(shell.quickLaunch());
        QCOMPARE(shell.userName(), QStringLiteral("Mira"));
        QCOMPARE(shell.profilePic(), QStringLiteral("/no/such/picture.png"));
        // The path is kept as stored even though no such file exists; only the image made from it
        // is empty.
        QVERIFY(shell.profileImage().isEmpty());
    }

    void startupDecision_data()
    {
        QTest::addColumn<QString>("storedName");
        // Tells a name that was never written from an empty one that was. Both have to lead to
        // onboarding.
        QTest::addColumn<bool>("store");
        QTest::addColumn<AppState>("expected");
        QTest::addColumn<QString>("message");
        QTest::newRow("no name stored") << QString() << false << AppState::onboarding << QStringLiteral("Initializing...");
        QTest::newRow("empty name stored") << QString() << true << AppState::onboarding << QStringLiteral("Initializing...");
        QTest::newRow("name stored") << QStringLiteral("Mira") << true << AppState::ready << QStringLiteral("Ready.");
    }
    void startupDecision()
    {
        QFETCH(QString, storedName);
        QFETCH(bool, store);
        QFETCH(AppState, expected);
        QFETCH(QString, message);
        if (store)
            DataService::settings()->setUserName(storedName);
        QueloShellState shell;
        shell.shown();
        // Stops 300 ms short of the delay to prove the decision is not made early. The polling
        // below then allows up to 1000 ms, so the change may come as late as about 700 ms after
        // the nominal time.
        QTest::qWait(QueloShellState::startupDelayMs - 300);
        QCOMPARE(shell.appState(), AppState::booting);
        QTRY_COMPARE_WITH_TIMEOUT(shell.appState(), expected, 1000);
        // The message moves on to "Ready." only with a stored name; on the way to onboarding it
        // stays at the boot text.
        QCOMPARE(shell.statusMessage(), message);
    }

    // A slow start must not eat into the splash: its time counts from the first frame on screen.
    void splashTimeCountsFromTheFirstFrame()
    {
        DataService::settings()->setUserName(QStringLiteral("Mira"));
        QQuickWindow window;
        window.resize(200, 100);
        QueloShellState shell;
        shell.shownIn(&window);
        // The window has not been shown yet, so even a wait longer than the whole delay must leave
        // the shell booting.
        QTest::qWait(QueloShellState::startupDelayMs + 300);
        QCOMPARE(shell.appState(), AppState::booting);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Counted from the exposed window, this is still 500 ms too early. Had the time run from
        // shownIn(), the shell would have been ready long before.
        QTest::qWait(QueloShellState::startupDelayMs - 500);
        QCOMPARE(shell.appState(), AppState::booting);
        QTRY_COMPARE_WITH_TIMEOUT(shell.appState(), AppState::ready, 2000);
    }

    void shellTakenOffScreenDecidesNothing()
    {
        DataService::settings()->setUserName(QStringLiteral("Mira"));
        QueloShellState shell;
        shell.shown();
        QTest::qWait(500);
        shell.hidden();
        // Together with the 500 ms above, this goes well past the delay measured from shown(), so
        // a timer that hidden() had left running would have fired by now.
        QTest::qWait(QueloShellState::startupDelayMs);
        QCOMPARE(shell.appState(), AppState::booting);
    }

    void completeOnboardingTrimsAndStores_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "Mira" << "Mira";
        QTest::newRow("spaces around, inside kept") << "  Mira Sol \t" << "Mira Sol";
        // Trimming comes before the test for an empty name, so three spaces end up as "Player"
        // just as an empty text does.
        QTest::newRow("only spaces") << "   " << "Player";
        QTest::newRow("empty") << "" << "Player";
    }
    void completeOnboardingTrimsAndStores()
    {
        QFETCH(QString, typed);
        QFETCH(QString, name);
        QueloShellState shell;
        shell.completeOnboarding(typed, QStringLiteral("/pics/me.png"));
        QCOMPARE(shell.appState(), AppState::ready);
        QCOMPARE(shell.userName(), name);
        // The greeting uses the name after trimming and fallback: "  Mira Sol \t" gives "Welcome,
        // Mira Sol."
        QCOMPARE(shell.statusMessage(), QStringLiteral("Welcome, ") + name + QLatin1Char('.'));
        QCOMPARE(clicks(), 0);
        // Reopening makes the checks below read what was written to the store, not what the
        // settings object still held.
        TestEnvironment::reopenStore();
        QCOMPARE(DataService::settings()->userName(), name);
        QCOMPARE(DataService::settings()->profilePic(), QStringLiteral("/pics/me.png"));
    }

    void onboardingMovesOnOnlyWithAName()
    {
        OnboardingState flow;
        flow.go(1);
        QVERIFY(flow.nameFieldFocused());
        // Two spaces do not count as a name, so continueFromName() leaves the flow on page 1.
        flow.setName(QStringLiteral("  "));
        flow.continueFromName();
        QCOMPARE(flow.page(), 1);
        flow.setName(QStringLiteral("Mira"));
        flow.continueFromName();
        QCOMPARE(flow.page(), 2);
        QVERIFY(!flow.nameFieldFocused());
        // Without a picture the link under it skips the page.
        QCOMPARE(flow.pictureContinueText(), QStringLiteral("Continue"));
        QCOMPARE(flow.pictureAlternativeText(), QStringLiteral("Skip for now"));
        flow.pictureAlternative();
        QCOMPARE(flow.page(), 3);
    }

    void switchTabNamesThePageAndClearsGames_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::newRow("library") << 0 << "Library";
        QTest::newRow("network") << 1 << "Network";
        QTest::newRow("web") << 2 << "Web Engine";
        QTest::newRow("notes") << 3 << "Notes";
        // An index past the last tab is not clamped: currentTab() reports 7, while the name falls
        // back to that of the last tab.
        QTest::newRow("beyond") << 7 << "Notes";
    }
    void switchTabNamesThePageAndClearsGames()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        Game *game = makeGame(QStringLiteral("Lanternfall"));
        TestEnvironment::games()->append(game);
        QueloShellState shell;
        shell.handleGameSelection(game);
        shell.handleGameHover(game);
        // Selecting the game has already clicked once, so the counts start over and the single
        // click expected below belongs to switchTab().
        QueloAudio::resetCounts();
        shell.switchTab(index);
        QCOMPARE(shell.currentTab(), index);
        QCOMPARE(shell.statusMessage(), name);
        QCOMPARE(shell.selectedGame(), nullptr);
        QCOMPARE(shell.hoveredGame(), nullptr);
        QCOMPARE(clicks(), 1);
    }

    void switchTabAndViewModeChangeThePageKey()
    {
        QueloShellState shell;
        QSignalSpy keys(&shell, &QueloShellState::pageKeyChanged);
        // The key joins the tab index and the view mode, so a change of either one gives a new
        // key.
        QCOMPARE(shell.pageKey(), QStringLiteral("0-ViewMode.grid"));
        shell.switchTab(0);
        // Tab 0 is already current, so switching to it leaves the key as it was and must not
        // signal a change.
        QCOMPARE(keys.count(), 0);
        shell.setViewMode(ViewMode::carousel);
        QCOMPARE(shell.pageKey(), QStringLiteral("0-ViewMode.carousel"));
        shell.switchTab(2);
        QCOMPARE(shell.pageKey(), QStringLiteral("2-ViewMode.carousel"));
        // One signal for the view mode and one for the tab; the earlier switch to the same tab
        // added none.
        QCOMPARE(keys.count(), 2);
    }

    void hoverChangesOnlyForAnotherGame()
    {
        Game *game = makeGame(QStringLiteral("A"));
        TestEnvironment::games()->append(game);
        QueloShellState shell;
        QSignalSpy hovered(&shell, &QueloShellState::hoveredGameChanged);
        shell.handleGameHover(game);
        shell.handleGameHover(game);
        // The second hover names the same game and is silent. Leaving it, with a null game, counts
        // as a change again.
        QCOMPARE(hovered.count(), 1);
        shell.handleGameHover(nullptr);
        QCOMPARE(shell.hoveredGame(), nullptr);
        QCOMPARE(hovered.count(), 2);
    }

    void selectionFollowsQuickLaunch()
    {
        Game *game = makeGame(QStringLiteral("Lanternfall"));
        TestEnvironment::games()->append(game);
        QueloShellState shell;

        shell.handleGameSelection(game);
        QCOMPARE(shell.selectedGame(), game);
        QCOMPARE(shell.statusMessage(), QStringLiteral("Viewing Lanternfall."));
        QCOMPARE(clicks(), 1);

        // Details are closed first, so a null selection further down shows that quick launch did
        // not select the game. The counts are reset after setQuickLaunch(), since that switch
        // clicks as well.
        shell.closeDetails();
        shell.setQuickLaunch(true);
        QueloAudio::resetCounts();
        shell.handleGameSelection(game);  // launched at once; it has no executable
        QCOMPARE(shell.selectedGame(), nullptr);
        QCOMPARE(shell.statusMessage(), QStringLiteral("No executable path found."));
        QCOMPARE(clicks(), 1);  // the launch's own
    }

    void pagesFollowTheTabAndTheLibraryIsRemadeOnANewCount()
    {
        QueloShellState shell;
        QSignalSpy remakes(&shell, &QueloShellState::pageRemakeRequested);
        QCOMPARE(shell.shownPage(), 0);
        TestEnvironment::games()->append(makeGame(QStringLiteral("Lanternfall")));
        // Nothing has returned to the event loop yet, so the remake is still pending. This lets
        // the list finish changing before a page is made from it.
        QCOMPARE(remakes.count(), 0);  // the change ends first
        // Two changes in one turn make the page once.
        TestEnvironment::games()->append(makeGame(QStringLiteral("Moonfall")));
        QTRY_COMPARE(remakes.count(), 1);
        // Gives the event loop a little longer, so that a second, unwanted remake would have time
        // to arrive and be counted.
        QTest::qWait(20);
        QCOMPARE(remakes.count(), 1);
        // A rename keeps the count: the page stays.
        TestEnvironment::games()->at(0)->setTitle(QStringLiteral("Lanternfall II"));
        QTest::qWait(20);
        QCOMPARE(remakes.count(), 1);

        shell.switchTab(3);
        QCOMPARE(shell.shownPage(), 3);
        // With the notes tab showing, a new game count asks for no remake, because the library is
        // not the page on screen.
        TestEnvironment::games()->append(makeGame(QStringLiteral("Moss Garden")));
        QTest::qWait(20);
        QCOMPARE(remakes.count(), 1);
        // Index 7 is accepted as a tab but has no page of its own, which shownPage() reports as
        // -1.
        shell.switchTab(7);
        QCOMPARE(shell.shownPage(), -1);
    }

    void openDetailsIgnoresQuickLaunchAndClosesControlCentre()
    {
        Game *game = makeGame(QStringLiteral("Lanternfall"));
        TestEnvironment::games()->append(game);
        QueloShellState shell;
        // With quick launch on, handleGameSelection() would launch the game and select nothing;
        // openDetails() has to select it all the same.
        shell.setQuickLaunch(true);
        shell.setShowControlCenter(true);
        shell.openDetails(game);
        QCOMPARE(shell.selectedGame(), game);
        QVERIFY(!shell.showControlCenter());
        QCOMPARE(shell.statusMessage(), QStringLiteral("Viewing Lanternfall."));
    }

    void addPutsTheGameFirstAndStores()
    {
        TestEnvironment::games()->append(makeGame(QStringLiteral("Old")));
        QueloShellState shell;
        // The shell is not called here at all. Its status line changes because it follows the
        // library, and there is no click because no control of the shell was used.
        TestEnvironment::library().addGame(makeGame(QStringLiteral("New")));
        QCOMPARE(shell.statusMessage(), QStringLiteral("Added New."));
        QCOMPARE(clicks(), 0);
        TestEnvironment::reopenStore();
        QCOMPARE(TestEnvironment::games()->count(), 2);
        // addGame() puts the new game in front, whereas the append() used for "Old" puts it at the
        // end. The order has to survive reopening too.
        QCOMPARE(TestEnvironment::games()->at(0)->title(), QStringLiteral("New"));
        QCOMPARE(TestEnvironment::games()->at(1)->title(), QStringLiteral("Old"));
    }

    void removeGameByIdentity()
    {
        // Two games with the same title: only the given object goes.
        Game *first = makeGame(QStringLiteral("Twin"));
        Game *second = makeGame(QStringLiteral("Twin"));
        TestEnvironment::games()->append(first);
        TestEnvironment::games()->append(second);
        QueloShellState shell;
        // Selecting the first twin shows that removing the second by pointer does not disturb the
        // selection, which a comparison by title would.
        shell.handleGameSelection(first);

        TestEnvironment::library().removeGame(second);
        QCOMPARE(shell.selectedGame(), first);
        QCOMPARE(shell.statusMessage(), QStringLiteral("Removed Twin."));
        QCOMPARE(TestEnvironment::games()->items(), QList<Game *>{first});

        TestEnvironment::library().removeGame(first);
        QCOMPARE(shell.selectedGame(), nullptr);
        TestEnvironment::reopenStore();
        QCOMPARE(TestEnvironment::games()->count(), 0);
    }

    void removeSelectedGame()
    {
        Game *game = makeGame(QStringLiteral("Lanternfall"));
        TestEnvironment::games()->append(game);
        TestEnvironment::games()->append(makeGame(QStringLiteral("Other")));
        QueloShellState shell;
        // Without a selection this must be a silent no-op: both games stay and no click is
        // counted.
        shell.removeSelectedGame();
        QCOMPARE(TestEnvironment::games()->count(), 2);
        QCOMPARE(clicks(), 0);

        shell.handleGameSelection(game);
        // The game is both selected and hovered, since removal has to clear the two separately
        // held references.
        shell.handleGameHover(game);
        shell.removeSelectedGame();
        QCOMPARE(shell.selectedGame(), nullptr);
        QCOMPARE(shell.hoveredGame(), nullptr);
        QCOMPARE(shell.statusMessage(), QStringLiteral("Removed Lanternfall."));
        QCOMPARE(TestEnvironment::games()->count(), 1);
        TestEnvironment::reopenStore();
        QCOMPARE(TestEnvironment::games()->at(0)->title(), QStringLiteral("Other"));
    }

    // However the library lets go of a game, the screen lets go of it at once (not only once the
    // object is deleted later): it is no longer selected or hovered.
    void gameTheLibraryDropsLeavesTheScreen_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("status");
        QTest::newRow("removed") << "removed" << "Removed Lanternfall.";
        // Reading again and replacing announce nothing themselves, so the status left by the
        // selection is expected to stay. Only a removal writes its own message.
        QTest::newRow("read again") << "read again" << "Viewing Lanternfall.";
        QTest::newRow("replaced") << "replaced" << "Viewing Lanternfall.";
    }

    void gameTheLibraryDropsLeavesTheScreen()
    {
        QFETCH(QString, how);
        QFETCH(QString, status);
        Library &library = TestEnvironment::library();
        library.addGames({makeGame(QStringLiteral("Lanternfall")), makeGame(QStringLiteral("Other"))});
        // The pointer is taken from the list after adding. It is not used again once the library
        // has dropped the game, as the object may then be on its way to deletion.
        Game *game = TestEnvironment::games()->at(0);
        QueloShellState shell(library);
        shell.handleGameSelection(game);
        shell.handleGameHover(game);
        QCOMPARE(shell.selectedGame(), game);
        if (how == QLatin1String("removed"))
            library.removeGame(game);
        else if (how == QLatin1String("read again"))
            library.reload();
        else
            library.replaceAll({makeGame(QStringLiteral("New"))});
        // Compared directly, with no wait in between: the shell has to let go during the library
        // call itself, before the event loop runs again.
        QCOMPARE(shell.selectedGame(), nullptr);
        QCOMPARE(shell.hoveredGame(), nullptr);
        QCOMPARE(shell.statusMessage(), status);
    }

    void gameDeletedElsewhereIsDropped()
    {
        Game *game = makeGame(QStringLiteral("Gone"));
        TestEnvironment::games()->append(game);
        QueloShellState shell;
        shell.handleGameSelection(game);
        // Created after the selection, so the only change it can count is the one that clears it.
        QSignalSpy selected(&shell, &QueloShellState::selectedGameChanged);
        // Empties the list directly instead of going through the library. Here the shell may
        // notice later, hence the polling comparison.
        TestEnvironment::games()->reset({});
        QTRY_COMPARE(selected.count(), 1);
        QCOMPARE(shell.selectedGame(), nullptr);
    }

    void quickLaunchSwitchStoresAtOnce()
    {
        QueloShellState shell;
        shell.setQuickLaunch(true);
        QCOMPARE(clicks(), 1);
        TestEnvironment::reopenStore();
        QVERIFY(DataService::settings()->quickLaunch());
        // A second shell built on the reopened store must start with the switch on, which shows
        // that the value is also read at construction.
        QVERIFY(QueloShellState().quickLaunch());
    }

    // The "Full Screen" switch and F11: the window changes at once and the choice is stored.
    void fullScreenIsAppliedAndRemembered()
    {
        // Stands in for the real window control while in scope. It is declared before the shell
        // and so is destroyed after it, which keeps the fake there for as long as the shell may
        // call it.
        ScopedDouble<FakeWindowControl, WindowControl> window;
        QueloShellState shell;
        QVERIFY(!shell.fullScreen());
        shell.setFullScreen(true);
        QVERIFY(shell.fullScreen());
        QCOMPARE(window.fake.calls, QStringList{"enterFullScreen"});
        TestEnvironment::reopenStore();
        QVERIFY(QueloShellState().fullScreen());

        const QKeyEvent f11(QEvent::KeyPress, Qt::Key_F11, Qt::NoModifier);
        QVERIFY(shell.navigator()->handleKey(f11, nullptr));
        QVERIFY(!shell.fullScreen());
        // The exact list also shows that the temporary shell above, which read a stored true, did
        // not itself call the window control.
        QCOMPARE(window.fake.calls, (QStringList{"enterFullScreen", "leaveFullScreen"}));
        TestEnvironment::reopenStore();
        QVERIFY(!QueloShellState().fullScreen());
    }

    // Input on the splash ends it, but only once the ready screen made behind it is complete; no
    // input counts before the splash is on screen, nor after it.
    void inputEndsTheSplashOnceTheReadyScreenIsMade()
    {
        DataService::settings()->setUserName(QStringLiteral("Mira"));
        QueloShellState shell;
        // The splash is not on screen yet, so the input is refused and must not be remembered for
        // later.
        QVERIFY(!shell.endSplash());
        shell.shown();
        QVERIFY(shell.readyScreenAhead());
        // The input is accepted but the state stays at booting; readyScreenMade() then completes
        // the change without a second input.
        QVERIFY(shell.endSplash());
        QCOMPARE(shell.appState(), AppState::booting);
        shell.readyScreenMade();
        QCOMPARE(shell.appState(), AppState::ready);
        QCOMPARE(shell.statusMessage(), QStringLiteral("Ready."));
        QVERIFY(!shell.endSplash());

        // Made first, it shows at the first input.
        QueloShellState later;
        later.shown();
        // The opposite order: a finished screen alone does not cut the splash short, and the input
        // that follows takes effect at once.
        later.readyScreenMade();
        QCOMPARE(later.appState(), AppState::booting);
        QVERIFY(later.endSplash());
        QCOMPARE(later.appState(), AppState::ready);
    }

    // Escape with no dialog open: the control centre first, then the search; never more.
    void escapeClosesOnePopupAtATime()
    {
        QueloShellState shell;
        shell.toggleSearch();
        shell.toggleControlCenter();
        const QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QVERIFY(shell.navigator()->handleKey(escape, nullptr));
        QVERIFY(!shell.showControlCenter() && shell.isSearchOpen());
        QVERIFY(shell.navigator()->handleKey(escape, nullptr));
        QVERIFY(!shell.isSearchOpen());
        // With nothing left to close, the key is still reported as handled, but the shell's state
        // does not move.
        QVERIFY(shell.navigator()->handleKey(escape, nullptr));
        QCOMPARE(shell.appState(), AppState::booting);
    }

    void dismissPopupsClosesSearchAndControlCentre()
    {
        QueloShellState shell;
        shell.toggleSearch();
        shell.toggleControlCenter();
        QVERIFY(shell.isSearchOpen() && shell.showControlCenter());
        // Each toggle clicks once.
        QCOMPARE(clicks(), 2);
        shell.setSearchQuery(QStringLiteral("lan"));
        shell.dismissPopups();
        QVERIFY(!shell.isSearchOpen() && !shell.showControlCenter());
        // Dismissing hides the search but keeps its text, so the query is still there afterwards.
        QCOMPARE(shell.searchQuery(), QStringLiteral("lan"));
    }

    void profileSaveTrimsAndShowsExistingPicture()
    {
        const QString folder = TestEnvironment::makeFolder(QStringLiteral("profile"));
        const QString picture = folder + QStringLiteral("/me.png");
        // The file is created empty on purpose of the check below: profileImage() gives its URL
        // without the content having to be a valid picture.
        QFile file(picture);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        QueloShellState shell;
        QCOMPARE(shell.displayName(), QStringLiteral("Player"));
        shell.saveProfile(QStringLiteral("  Mira \n"), picture);
        QCOMPARE(shell.userName(), QStringLiteral("Mira"));
        QCOMPARE(shell.profileImage(), QUrl::fromLocalFile(picture));
        // A name of only spaces counts as none, so the displayed name goes back to "Player".
        shell.saveProfile(QStringLiteral(" "), picture);
        QCOMPARE(shell.displayName(), QStringLiteral("Player"));

        // A picture deleted while running turns into the person icon at the next clock tick.
        QSignalSpy image(&shell, &QueloShellState::profileImageChanged);
        shell.shown();
        QVERIFY(QFile::remove(picture));
        QTRY_COMPARE_WITH_TIMEOUT(image.count(), 1, 2000);
        QVERIFY(shell.profileImage().isEmpty());
        // Only the image is dropped; the chosen path stays as it was saved.
        QCOMPARE(shell.profilePic(), picture);
    }

    void formattedTime_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("text");
        // Hours 0 and 12 are both written as 12, and the half of the day is told by AM or PM. The
        // hour has no leading zero, the minutes always have two digits.
        QTest::newRow("midnight") << QTime(0, 0) << "12:00 AM";
        QTest::newRow("00:05") << QTime(0, 5) << "12:05 AM";
        QTest::newRow("09:30") << QTime(9, 30) << "9:30 AM";
        QTest::newRow("10:00") << QTime(10, 0) << "10:00 AM";
        QTest::newRow("noon") << QTime(12, 0) << "12:00 PM";
        QTest::newRow("12:30") << QTime(12, 30) << "12:30 PM";
        QTest::newRow("13:07") << QTime(13, 7) << "1:07 PM";
        // Seconds are cut off, not rounded: 23:59:59 stays 11:59 PM and does not turn into
        // midnight.
        QTest::newRow("23:59") << QTime(23, 59, 59) << "11:59 PM";
    }
    void formattedTime()
    {
        QFETCH(QTime, time);
        QFETCH(QString, text);
        QCOMPARE(QueloShellState::formattedTime(time), text);
    }

    // English keeps its own clock whatever its country writes; other languages write their own.
    void formattedTimeInALocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::newRow("en_US") << "en_US" << "9:30 AM";
        QTest::newRow("en_GB") << "en_GB" << "9:30 AM";
        // German pads the hour and Spanish does not, so the pattern has to come from the locale
        // and cannot be one shared 24-hour format.
        QTest::newRow("de_DE") << "de_DE" << "09:30";
        QTest::newRow("es_ES") << "es_ES" << "9:30";
    }
    void formattedTimeInALocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QCOMPARE(QueloShellState::formattedTime(QTime(9, 30, 12), QLocale(locale)), text);
    }
};

// The moc file is included after this because the class with Q_OBJECT is defined in a source file,
// so its generated code has to be compiled here, where the class is visible.
QUELO_TEST(ShellStateTest)
#include "ShellStateTest.moc"
