#include "shell/QueloShellState.h"

#include "model/DataService.h"
#include "import/ImportDialogState.h"
#include "model/EnumText.h"
#include "model/LocalTime.h"
#include "platform/QueloAudio.h"
#include "platform/StartupTrace.h"
#include "platform/WindowControl.h"

#include <QFileInfo>
#include <utility>

QueloShellState::QueloShellState(QObject *parent) : QueloShellState(*Library::assembled(), parent) {}

QueloShellState::QueloShellState(Library &library, QObject *parent)
    : PageHost(parent),
      m_settings(DataService::settings()),
      m_profileImage(existingPicture(m_settings->profilePic())),
      m_gameContextMenu(new GameContextMenuState(this, library, this)),
      m_removeConfirmation(new RemoveGameConfirmation(library, this)),
      m_navigator(new FocusNavigator(this)),
      m_library(library),
      m_launcher(library)
{
    FocusNavigator::setCurrent(m_navigator);
    takeKeys();
    m_clock.setInterval(1000);
    connect(&m_clock, &QTimer::timeout, this, &QueloShellState::tick);
    m_startupDecision.setSingleShot(true);
    m_startupDecision.setInterval(startupDelayMs);
    connect(&m_startupDecision, &QTimer::timeout, this, &QueloShellState::decideStartup);
    connect(m_settings, &Settings::quickLaunchChanged, this, &QueloShellState::quickLaunchChanged);
    connect(m_settings, &Settings::fullScreenChanged, this, &QueloShellState::fullScreenChanged);
    connect(m_settings, &Settings::userNameChanged, this, &QueloShellState::profileChanged);
    connect(m_settings, &Settings::profilePicChanged, this, [this] {
        emit profileChanged();
        refreshProfileImage();
    });
    connect(&m_launcher, &GameLauncher::runningGameChanged, this, &QueloShellState::runningGameChanged);
    connect(&m_launcher, &GameLauncher::failedGameChanged, this, &QueloShellState::failedGameChanged);
    connect(&m_launcher, &GameLauncher::statusChanged, this, &QueloShellState::setStatusMessage);
    // On the next turn of the event loop: the change that added or removed games ends first, and
    // several changes in one turn make the page once.
    m_pageRemake.setSingleShot(true);
    m_pageRemake.setInterval(0);
    connect(&m_pageRemake, &QTimer::timeout, this, [this] {
        if (m_currentTab == 0)
            emit pageRemakeRequested();
    });
    followLibrary();
    for (auto notice : {&DataService::damageNoticeChanged, &DataService::saveNoticeChanged}) {
        connect(DataService::instance(), notice, this, [this] {
            if (m_appState == AppState::ready)
                setStatusMessage(damageNoticeOr(m_statusMessage));
        });
    }
}

void QueloShellState::followLibrary()
{
    connect(m_library.games(), &GameListModel::countChanged, &m_pageRemake, qOverload<>(&QTimer::start));
    connect(&m_library, &Library::gameAdded, this, [this](Game *game) { setStatusMessage(tr("Added %1.").arg(game->title())); });
    connect(&m_library, &Library::gamesAdded, this, [this](const QList<Game *> &games) {
        setStatusMessage(ImportDialogState::importedText(int(games.size())));
    });
    connect(&m_library, &Library::gameRemoved, this, &QueloShellState::gameRemoved);
    connect(&m_library, &Library::replaced, this, &QueloShellState::releaseGames);
}

QString QueloShellState::damageNoticeOr(const QString &message)
{
    // What saving came to is newer news than damage found on reading: it goes first, and the
    // damage is told with the next notice.
    if (const QString saving = DataService::takeSaveNotice(); !saving.isEmpty())
        return saving;
    const QString notice = DataService::takeDamageNotice();
    return notice.isEmpty() ? message : notice;
}

QString QueloShellState::displayName() const
{
    const QString name = userName();
    return name.isEmpty() ? tr("Player") : name;
}

QString QueloShellState::pageKey() const
{
    return QString::number(m_currentTab) + QLatin1Char('-') + enumText(m_viewMode);
}

void QueloShellState::shown()
{
    if (m_clock.isActive())
        return;
    m_clock.start();
    if (m_appState != AppState::booting)
        return;
    m_startupDecision.start();
    if (!userName().isEmpty() && !std::exchange(m_readyScreenAhead, true))
        emit readyScreenAheadChanged();
}

void QueloShellState::shownIn(QQuickWindow *window)
{
    if (!window) {
        shown();
        return;
    }
    // The frame is swapped on the render thread; shown() runs on this object's thread.
    connect(window, &QQuickWindow::frameSwapped, this, &QueloShellState::shown,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}

void QueloShellState::hidden()
{
    m_clock.stop();
    m_startupDecision.stop();
}

void QueloShellState::decideStartup()
{
    if (m_appState != AppState::booting)
        return;
    if (userName().isEmpty()) {
        setAppState(AppState::onboarding);
        return;
    }
    // The message first: the ready screen opens with it in place.
    setStatusMessage(damageNoticeOr(tr("Ready.")));
    StartupTrace::mark("ready decided");
    setAppState(AppState::ready);
    StartupTrace::markWithNextFrame("ready screen made", "ready frame swapped");
}

bool QueloShellState::endSplash()
{
    if (m_appState != AppState::booting || !m_startupDecision.isActive())
        return false;
    if (m_readyScreenAhead && !m_readyScreenMade) {
        m_splashEnded = true;
        return true;
    }
    m_startupDecision.stop();
    decideStartup();
    return true;
}

void QueloShellState::readyScreenMade()
{
    m_readyScreenMade = true;
    if (std::exchange(m_splashEnded, false))
        endSplash();
}

void QueloShellState::tick()
{
    m_now = QDateTime::currentDateTime();
    emit nowChanged();
    // A picture file deleted meanwhile turns the avatar back into the person icon.
    refreshProfileImage();
}

void QueloShellState::refreshProfileImage()
{
    const QUrl image = existingPicture(m_settings->profilePic());
    if (image == m_profileImage)
        return;
    m_profileImage = image;
    emit profileImageChanged();
}

void QueloShellState::switchTab(int index)
{
    QueloAudio::playClick();
    if (m_currentTab != index) {
        m_currentTab = index;
        emit currentTabChanged();
        emit pageKeyChanged();
    }
    setSelectedGame(nullptr);
    setHoveredGame(nullptr);
    setStatusMessage(pageName(index));
}

void QueloShellState::handleGameHover(Game *game)
{
    setHoveredGame(game);
}

void QueloShellState::handleGameSelection(Game *game)
{
    if (!game)
        return;
    if (quickLaunch()) {
        launchGame(game);
        return;
    }
    QueloAudio::playClick();
    setSelectedGame(game);
    setStatusMessage(tr("Viewing %1.").arg(game->title()));
}

void QueloShellState::openDetails(Game *game)
{
    if (!game)
        return;
    QueloAudio::playClick();
    setSelectedGame(game);
    setShowControlCenter(false);
    setStatusMessage(tr("Viewing %1.").arg(game->title()));
}

void QueloShellState::closeDetails()
{
    QueloAudio::playClick();
    setSelectedGame(nullptr);
}

void QueloShellState::releaseGames()
{
    setSelectedGame(nullptr);
    setHoveredGame(nullptr);
}

void QueloShellState::launchGame(Game *game)
{
    if (!game)
        return;
    setSelectedGame(nullptr);
    setShowControlCenter(false);
    m_launcher.launchGame(game);
}

void QueloShellState::exitGame()
{
    m_launcher.exitGame();
}

void QueloShellState::gameRemoved(Game *game)
{
    if (selectedGame() == game)
        setSelectedGame(nullptr);
    if (hoveredGame() == game)
        setHoveredGame(nullptr);
    setStatusMessage(tr("Removed %1.").arg(game->title()));
}

void QueloShellState::confirmRemoveGame(Game *game)
{
    m_removeConfirmation->ask(game);
}

void QueloShellState::removeSelectedGame()
{
    Game *game = selectedGame();
    if (!game)
        return;
    QueloAudio::playClick();
    m_library.removeGame(game);
}

void QueloShellState::completeOnboarding(const QString &name, const QString &picturePath)
{
    saveProfile(name, picturePath);
    setStatusMessage(damageNoticeOr(tr("Welcome, %1.").arg(userName())));
    setAppState(AppState::ready);
}

void QueloShellState::toggleSearch()
{
    QueloAudio::playClick();
    setSearchOpen(!m_isSearchOpen);
}

void QueloShellState::toggleControlCenter()
{
    QueloAudio::playClick();
    setShowControlCenter(!m_showControlCenter);
}

void QueloShellState::dismissPopups()
{
    setSearchOpen(false);
    setShowControlCenter(false);
}

void QueloShellState::showGameContextMenu(Game *game, QPointF windowPosition)
{
    m_gameContextMenu->showGameContextMenu(game, windowPosition);
}

bool QueloShellState::closeOnePopup()
{
    if (m_showControlCenter) {
        setShowControlCenter(false);
        return true;
    }
    if (m_isSearchOpen) {
        setSearchOpen(false);
        return true;
    }
    return false;
}

void QueloShellState::rescan()
{
    m_library.reload();
}

void QueloShellState::takeKeys()
{
    FocusNavigator::ShellKeys keys;
    keys.closePopup = [this] { return closeOnePopup(); };
    keys.screenShown = [this] { return m_appState != AppState::booting; };
    keys.endSplash = [this] { return endSplash(); };
    keys.pageKeysAllowed = [this] { return m_appState == AppState::ready && !runningGame(); };
    keys.openSearch = [this] { setSearchOpen(true); };
    keys.rescan = [this] { rescan(); };
    keys.toggleFullScreen = [this] { setFullScreen(!fullScreen()); };
    keys.showPage = [this](int index) {
        if (index >= ShellPages::count())
            return false;
        switchTab(index);
        return true;
    };
    keys.stepConsole = [this](int step) { emit consoleStepRequested(step); };
    keys.quit = [] { WindowActions().close(); };
    m_navigator->setShellKeys(std::move(keys));
}

void QueloShellState::setFullScreen(bool on)
{
    QueloAudio::playClick();
    WindowActions().setFullScreen(on);
    m_settings->setFullScreen(on);
}

void QueloShellState::setQuickLaunch(bool on)
{
    QueloAudio::playClick();
    m_settings->setQuickLaunch(on);
}

void QueloShellState::saveProfile(const QString &name, const QString &picturePath)
{
    m_settings->setUserName(nameOrPlayer(name));
    m_settings->setProfilePic(picturePath);
    refreshProfileImage();  // the same file may have appeared or gone meanwhile
}

QString QueloShellState::getFormattedTime() const
{
    return formattedTime(m_now.time(), QLocale());
}

QString QueloShellState::formattedTime(QTime time, const QLocale &locale)
{
    return LocalTime::ownForms(locale) ? formattedTime(time) : LocalTime::clock(time, locale);
}

QString QueloShellState::formattedTime(QTime time)
{
    const int hour = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    const int minute = time.minute();
    const QString minutes = minute < 10 ? QStringLiteral("0") + QString::number(minute) : QString::number(minute);
    return QString::number(hour) + QLatin1Char(':') + minutes
           + (time.hour() < 12 ? QStringLiteral(" AM") : QStringLiteral(" PM"));
}

QString QueloShellState::pageName(int index)
{
    return ShellPages::name(index);
}

QString QueloShellState::nameOrPlayer(const QString &typed)
{
    const QString trimmed = typed.trimmed();
    return trimmed.isEmpty() ? tr("Player") : trimmed;
}

QUrl QueloShellState::existingPicture(const QString &path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return {};
    return QUrl::fromLocalFile(path);
}

void QueloShellState::setAppState(AppState state)
{
    if (m_appState == state)
        return;
    m_appState = state;
    emit appStateChanged();
    m_navigator->screenChanged();
}

void QueloShellState::setMousePosition(QPointF position)
{
    if (m_mousePosition == position)
        return;
    m_mousePosition = position;
    emit mousePositionChanged();
}

void QueloShellState::setSearchOpen(bool open)
{
    if (m_isSearchOpen == open)
        return;
    m_isSearchOpen = open;
    emit isSearchOpenChanged();
}

void QueloShellState::setShowControlCenter(bool show)
{
    if (m_showControlCenter == show)
        return;
    m_showControlCenter = show;
    emit showControlCenterChanged();
}

void QueloShellState::setViewMode(ViewMode mode)
{
    if (m_viewMode == mode)
        return;
    m_viewMode = mode;
    emit viewModeChanged();
    emit pageKeyChanged();
}

void QueloShellState::setSearchQuery(const QString &query)
{
    if (m_searchQuery == query)
        return;
    m_searchQuery = query;
    emit searchQueryChanged();
}

void QueloShellState::setStatusMessage(const QString &message)
{
    if (m_statusMessage == message)
        return;
    m_statusMessage = message;
    emit statusMessageChanged();
}

bool QueloShellState::TrackedGame::point(Game *game, QueloShellState *shell, void (QueloShellState::*changed)())
{
    if (m_game == game)
        return false;
    QObject::disconnect(m_watch);
    m_game = game;
    // A game deleted elsewhere (a rescan replaces the library) must not linger on screen.
    if (game)
        m_watch = QObject::connect(game, &QObject::destroyed, shell, [shell, changed] { emit(shell->*changed)(); });
    return true;
}

void QueloShellState::setSelectedGame(Game *game)
{
    if (m_selectedGame.point(game, this, &QueloShellState::selectedGameChanged))
        emit selectedGameChanged();
}

void QueloShellState::setHoveredGame(Game *game)
{
    if (m_hoveredGame.point(game, this, &QueloShellState::hoveredGameChanged))
        emit hoveredGameChanged();
}

