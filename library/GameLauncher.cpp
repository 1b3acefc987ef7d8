/*
 * Starts a game as a child process or through its store client and returns to idle when it ends.
 * launchGame() marks the game as running and picks the route; startChild() and
 * startThroughClient() first let go of what was followed before, then connect the new child or
 * watch. Its signals start the play recorder and lead to exitGame() at the end, while failures go
 * through abandonLaunch(). Signals can arrive after another launch has begun, so handlers first
 * check that their child or watch is still the current one.
 */
#include "GameLauncher.h"

#include "AddressOpener.h"
#include "ChildProcess.h"
#include "DiagnosticLog.h"
#include "Paths.h"
#include "ProcessFinder.h"
#include "QueloAudio.h"
#include "RomPath.h"

#include <QFileInfo>
#include <QUrl>

namespace {
const QString launchFailed = QStringLiteral("Failed to launch game: ");

// The store clients whose addresses start games; no other address is handed to the desktop.
bool isStoreClientAddress(const QUrl &address)
{
    static const QStringList schemes = {QStringLiteral("steam"), QStringLiteral("heroic"), QStringLiteral("lutris")};
    // QUrl lower-cases the scheme when parsing, so the comparison with lower-case names also
    // accepts an address written in capitals.
    return address.isValid() && schemes.contains(address.scheme());
}
}

GameLauncher::GameLauncher(QObject *parent)
    : QObject(parent)
{
}

// A game still running when the launcher goes keeps running: ChildProcess lets go of it.
GameLauncher::~GameLauncher() = default;

void GameLauncher::launchGame(Game *game)
{
    QueloAudio::playClick();
    // Set before anything is started, because the start handlers record play time only while this
    // game is the running one.
    setRunningGame(game);
    emit statusChanged(QStringLiteral("Launching ") + game->title() + QStringLiteral("..."));

    if (game->isStoreGame())
        return startThroughClient(game);
    if (game->type() == GameType::pc) {
        if (game->executablePath().isEmpty())
            return abandonLaunch(QStringLiteral("No executable path found."));
        startChild(game, game->executablePath(), {});
        return;
    }
    if (game->executablePath().isEmpty() || game->romPath().isEmpty())
        return abandonLaunch(QStringLiteral("Emulator or ROM path missing."));
    // For other types the executable is the emulator and the resolved ROM path its one argument.
    startChild(game, game->executablePath(), {resolveRomPath(game->romPath())});
}

// Also runs when the child or the watched store game ends by itself, so the click sounds then too.
void GameLauncher::exitGame()
{
    QueloAudio::playClick();
    m_recorder.finish();
    if (m_process) {
        m_process->stopAndDelete();
        m_process = nullptr;
    }
    if (m_watch)
        std::exchange(m_watch, nullptr)->deleteLater();  // it may be the one telling of the end
    setRunningGame(nullptr);
    emit statusChanged(QStringLiteral("Ready."));
}

// Clears the way for a new launch. Unlike exitGame() it leaves the running game alone, since that
// already names the game about to start.
void GameLauncher::letGoOfGame()
{
    m_recorder.finish();
    delete std::exchange(m_process, nullptr);  // an earlier child is only let go of, as on quitting
    if (m_watch)
        std::exchange(m_watch, nullptr)->deleteLater();
}

void GameLauncher::startThroughClient(Game *game)
{
    letGoOfGame();
    // Strict parsing makes a malformed address invalid instead of repairing it, so the check below
    // rejects it.
    const QUrl address(game->launchUrl(), QUrl::StrictMode);
    if (!isStoreClientAddress(address)) {
        DiagnosticLog::write(launchFailed, QStringLiteral("not a store client's address: ") + game->launchUrl());
        return abandonLaunch(QStringLiteral("Failed to launch: ") + game->title());
    }
    auto *watch = new StoreGameWatch(game->installDir(), m_storeTiming, ProcessFinder::system(), this);
    // Set before the address is opened, so that a failure reported straight away still finds its
    // watch to be the current one.
    m_watch = watch;
    const QPointer<Game> launched(game);
    connect(watch, &StoreGameWatch::appeared, this, [this, watch, launched] {
        // If the game object is destroyed, launched and m_runningGame both become null and would
        // compare equal, hence the separate test of launched.
        if (m_watch == watch && launched && m_runningGame == launched)
            m_recorder.start(launched);
    });
    connect(watch, &StoreGameWatch::ended, this, [this, watch, launched] {
        if (m_watch == watch && launched && m_runningGame == launched)
            exitGame();
    });
    // A client that fails once the game is seen is no longer the launch's concern.
    AddressOpener::open(address, watch, [this, watch, title = game->title()](const QString &error) {
        if (m_watch != watch || watch->hasSeenGame())
            return;
        DiagnosticLog::write(launchFailed, error);
        m_watch = nullptr;
        // Deleted later because the failure may be reported while the watch is still in use;
        // m_watch is cleared first so that nothing follows it meanwhile.
        watch->deleteLater();
        abandonLaunch(QStringLiteral("Failed to launch: ") + title);
    });
}

void GameLauncher::startChild(Game *game, const QString &program, const QStringList &arguments)
{
    const QFileInfo executable(program);
    letGoOfGame();
    auto *child = new ChildProcess(this);
    m_process = child;

    const QPointer<Game> launched(game);
    // The title is copied so that the status can still name the game if its object is gone by
    // then.
    connect(child, &ChildProcess::failedToStart, this, [this, child, title = game->title()](const QString &error) {
        if (m_process != child)
            return;
        DiagnosticLog::write(launchFailed, error);
        m_process = nullptr;
        child->deleteLater();
        abandonLaunch(QStringLiteral("Failed to launch: ") + title);
    });
    connect(child, &ChildProcess::started, this, [this, child, launched] {
        if (m_process == child && launched && m_runningGame == launched)
            m_recorder.start(launched);
    });
    connect(child, &ChildProcess::finished, this, [this, child, launched] {
        if (m_process == child && launched && m_runningGame == launched)
            exitGame();
    });
    // Started after the connections are made, so a signal raised during the start is not missed.
    // The program's own folder goes along with it: "/opt/emu/run" gives "/opt/emu".
    child->start({executable.absoluteFilePath(), arguments, executable.absolutePath(), Paths::gameOutputLogFile(), m_outputLogLimit});
}

void GameLauncher::abandonLaunch(const QString &status)
{
    // Cleared before the status is sent, so listeners that look at the running game find none.
    setRunningGame(nullptr);
    emit statusChanged(status);
}

void GameLauncher::setRunningGame(Game *game)
{
    // Launching the game that is already running therefore sends no change signal.
    if (m_runningGame == game)
        return;
    m_runningGame = game;
    emit runningGameChanged();
}
