#pragma once

#include "model/AppState.h"
#include "model/ViewMode.h"
#include "kit/FocusNavigator.h"
#include "kit/PageHost.h"
#include "model/Game.h"
#include "shell/GameContextMenuState.h"
#include "library/GameLauncher.h"
#include "model/Library.h"
#include "shell/RemoveGameConfirmation.h"
#include "model/Settings.h"
#include "shell/ShellPages.h"

#include <QDateTime>
#include <QLocale>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

// The state of the one main screen: the start-up states, the page shown, the selected, hovered and
// running game, the user's name and picture, the quick-launch preference, the search text, the
// clock and the status line. It carries out the game actions that pages, cards and dialogs ask for,
// and tells in the status line what became of the library's changes.
class QueloShellState : public PageHost
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AppStates::AppState appState READ appState NOTIFY appStateChanged)
    Q_PROPERTY(bool readyScreenAhead READ readyScreenAhead NOTIFY readyScreenAheadChanged)
    Q_PROPERTY(int currentTab READ currentTab NOTIFY currentTabChanged)
    Q_PROPERTY(int shownPage READ shownPage NOTIFY currentTabChanged)
    Q_PROPERTY(QVariantList pages READ pages CONSTANT)
    Q_PROPERTY(QPointF mousePosition READ mousePosition WRITE setMousePosition NOTIFY mousePositionChanged)
    Q_PROPERTY(Game *selectedGame READ selectedGame NOTIFY selectedGameChanged)
    Q_PROPERTY(Game *runningGame READ runningGame NOTIFY runningGameChanged)
    Q_PROPERTY(Game *hoveredGame READ hoveredGame NOTIFY hoveredGameChanged)
    Q_PROPERTY(bool isSearchOpen READ isSearchOpen WRITE setSearchOpen NOTIFY isSearchOpenChanged)
    Q_PROPERTY(bool showControlCenter READ showControlCenter WRITE setShowControlCenter NOTIFY showControlCenterChanged)
    Q_PROPERTY(bool quickLaunch READ quickLaunch NOTIFY quickLaunchChanged)
    Q_PROPERTY(bool fullScreen READ fullScreen NOTIFY fullScreenChanged)
    Q_PROPERTY(QString userName READ userName NOTIFY profileChanged)
    Q_PROPERTY(QString displayName READ displayName NOTIFY profileChanged)
    Q_PROPERTY(QString profilePic READ profilePic NOTIFY profileChanged)
    Q_PROPERTY(QUrl profileImage READ profileImage NOTIFY profileImageChanged)
    Q_PROPERTY(QString statusMessage READ statusMessage NOTIFY statusMessageChanged)
    Q_PROPERTY(ViewModes::ViewMode viewMode READ viewMode WRITE setViewMode NOTIFY viewModeChanged)
    Q_PROPERTY(QString pageKey READ pageKey NOTIFY pageKeyChanged)
    Q_PROPERTY(QString searchQuery READ searchQuery WRITE setSearchQuery NOTIFY searchQueryChanged)
    Q_PROPERTY(QDateTime now READ now NOTIFY nowChanged)
    Q_PROPERTY(QString formattedTime READ getFormattedTime NOTIFY nowChanged)
    Q_PROPERTY(GameContextMenuState *gameContextMenu READ gameContextMenu CONSTANT)
    Q_PROPERTY(RemoveGameConfirmation *removeConfirmation READ removeConfirmation CONSTANT)
    Q_PROPERTY(FocusNavigator *navigator READ navigator CONSTANT)

public:
    static constexpr int startupDelayMs =
#ifdef QUELO_BENCHMARK_BUILD
        0;
#else
        3000;
#endif

    explicit QueloShellState(QObject *parent = nullptr);  // over the program's library
    explicit QueloShellState(Library &library, QObject *parent = nullptr);

    AppState appState() const { return m_appState; }
    // The splash is on screen and the ready screen will follow it (a user is stored): the ready
    // screen may be made behind the splash, so that it shows the moment the splash goes.
    bool readyScreenAhead() const { return m_readyScreenAhead; }
    int currentTab() const { return m_currentTab; }
    // The page the current tab shows, its place in ShellPages, or -1 for none.
    int shownPage() const { return m_currentTab >= 0 && m_currentTab < ShellPages::count() ? m_currentTab : -1; }
    // The pages in their order (ShellPages::forQml).
    QVariantList pages() const { return ShellPages::forQml(); }
    QPointF mousePosition() const { return m_mousePosition; }
    Game *selectedGame() const { return m_selectedGame.get(); }
    Game *runningGame() const { return m_launcher.runningGame(); }
    Game *failedGame() const override { return m_launcher.failedGame(); }
    GameLauncher &launcher() { return m_launcher; }
    Game *hoveredGame() const { return m_hoveredGame.get(); }
    bool isSearchOpen() const { return m_isSearchOpen; }
    bool showControlCenter() const { return m_showControlCenter; }
    bool quickLaunch() const { return m_settings->quickLaunch(); }
    bool fullScreen() const { return m_settings->fullScreen(); }
    QString userName() const { return m_settings->userName(); }
    QString displayName() const;  // the name, or "Player" while none is set
    QString profilePic() const { return m_settings->profilePic(); }
    QUrl profileImage() const { return m_profileImage; }
    QString statusMessage() const { return m_statusMessage; }
    ViewMode viewMode() const override { return m_viewMode; }
    QString pageKey() const;  // "0-ViewMode.grid": a new key brings the page transition
    QString searchQuery() const override { return m_searchQuery; }
    QDateTime now() const override { return m_now; }
    GameContextMenuState *gameContextMenu() const { return m_gameContextMenu; }
    RemoveGameConfirmation *removeConfirmation() const { return m_removeConfirmation; }
    FocusNavigator *navigator() const { return m_navigator; }

    void setMousePosition(QPointF position);
    void setSearchOpen(bool open);
    void setShowControlCenter(bool show);
    void setViewMode(ViewMode mode);
    void setSearchQuery(const QString &query);
    void setStatusMessage(const QString &message);

    // The shell came on screen: the clock starts and the start-up decision is due in 3 seconds.
    Q_INVOKABLE void shown();
    // The shell is in that window: it counts as shown once the window's first frame is on screen,
    // so the splash shows its full time however long the start took.
    Q_INVOKABLE void shownIn(QQuickWindow *window);
    // The shell left the screen: the clock stops and a pending start-up decision is dropped.
    Q_INVOKABLE void hidden();
    void decideStartup();
    // A key, a click or a controller button while the splash is on screen: the screen behind it
    // shows as soon as it is made, without waiting for the rest of the 3 seconds. False when no
    // splash is on screen (the input is then not about it).
    Q_INVOKABLE bool endSplash();
    // The ready screen made behind the splash is complete.
    Q_INVOKABLE void readyScreenMade();

    Q_INVOKABLE void switchTab(int index);
    void handleGameHover(Game *game) override;
    void handleGameSelection(Game *game) override;
    void openDetails(Game *game) override;
    Q_INVOKABLE void closeDetails();
    Q_INVOKABLE void removeSelectedGame();
    // The game context menu's "Remove".
    void confirmRemoveGame(Game *game) override;
    // Also closes the control centre.
    void launchGame(Game *game) override;
    // Ends the running game (if it still runs) and drops the curtain.
    Q_INVOKABLE void exitGame() override;
    Q_INVOKABLE void completeOnboarding(const QString &name, const QString &picturePath);

    Q_INVOKABLE void toggleSearch();
    Q_INVOKABLE void toggleControlCenter();
    // A click on an empty spot of the page area: closes the search field and the control centre.
    Q_INVOKABLE void dismissPopups() override;
    void showGameContextMenu(Game *game, QPointF windowPosition) override;
    // Escape outside any dialog: closes the control centre, else the search field; false when
    // neither was open.
    bool closeOnePopup();
    // Reads the library again from the store; the selected and hovered games are let go.
    Q_INVOKABLE void rescan();
    Q_INVOKABLE void setQuickLaunch(bool on);
    // The window fills the screen (for a TV) or goes back to a window; remembered for the next start.
    Q_INVOKABLE void setFullScreen(bool on);
    // Stores the profile edited in the profile dialog: a blank name becomes "Player".
    Q_INVOKABLE void saveProfile(const QString &name, const QString &picturePath);

    Q_INVOKABLE QString getFormattedTime() const;
    // The clock under English: "9:30 AM".
    static QString formattedTime(QTime time);
    // The clock in the locale's own form under any other language ("09:30" in German).
    static QString formattedTime(QTime time, const QLocale &locale);
    Q_INVOKABLE static QString pageName(int index);
    static QString nameOrPlayer(const QString &typed);
    // A local picture file as an image address, or an empty address when there is no such file.
    static QUrl existingPicture(const QString &path);

signals:
    void appStateChanged();
    void readyScreenAheadChanged();
    void currentTabChanged();
    void mousePositionChanged();
    void selectedGameChanged();
    void runningGameChanged();
    void hoveredGameChanged();
    void isSearchOpenChanged();
    void showControlCenterChanged();
    void quickLaunchChanged();
    void fullScreenChanged();
    void profileChanged();
    void profileImageChanged();
    void statusMessageChanged();
    void pageKeyChanged();
    // The library page is made afresh, without a transition, when the number of games changes
    // while it shows (on the next turn of the event loop).
    void pageRemakeRequested();
    // Ctrl+Page Up / Down (a controller's shoulder buttons): the console before (-1) or after (1).
    void consoleStepRequested(int step);

private:
    void setAppState(AppState state);
    // Selection and hover are let go (the detail overlay closes) without the click.
    void releaseGames();
    // A game left the library: the screen lets go of it and says so.
    void gameRemoved(Game *game);
    void followLibrary();
    void setSelectedGame(Game *game);
    void setHoveredGame(Game *game);
    void tick();
    void refreshProfileImage();
    void takeKeys();
    // Stored data that could not be read back whole, and changes that could not be saved (then
    // saved again), are told in the status line once the screen is ready; until then they wait in
    // the store.
    static QString damageNoticeOr(const QString &message);

    AppState m_appState = AppState::booting;
    bool m_readyScreenAhead = false;
    bool m_readyScreenMade = false;
    bool m_splashEnded = false;  // by the user, while the ready screen was still being made
    int m_currentTab = 0;
    QPointF m_mousePosition;
    // A game the screen refers to; it reads as none once the game object is gone.
    class TrackedGame
    {
    public:
        Game *get() const { return m_game; }
        bool point(Game *game, QueloShellState *shell, void (QueloShellState::*changed)());

    private:
        QPointer<Game> m_game;
        QMetaObject::Connection m_watch;
    };

    TrackedGame m_selectedGame;
    TrackedGame m_hoveredGame;
    bool m_isSearchOpen = false;
    bool m_showControlCenter = false;
    Settings *m_settings;
    QUrl m_profileImage;
    QString m_statusMessage = tr("Initializing...");
    ViewMode m_viewMode = ViewMode::grid;
    QString m_searchQuery;
    QDateTime m_now = QDateTime::currentDateTime();
    QTimer m_clock;
    QTimer m_startupDecision;
    QTimer m_pageRemake;
    GameContextMenuState *m_gameContextMenu;
    RemoveGameConfirmation *m_removeConfirmation;
    FocusNavigator *m_navigator;
    Library &m_library;
    GameLauncher m_launcher;
};
