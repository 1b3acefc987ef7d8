/*
 * Starts a game along one of two roads and returns to idle when it ends, fails or is given up. A
 * game added by hand goes through planAndStart() and startChild() to childEnded(), with a detour
 * through waitForEmulators() while emulators are searched for; a store game goes to
 * startThroughClient(), which follows it with a watch. m_runningGame is set before either road is
 * taken, and m_process or m_watch holds what is being followed. Callbacks compare their own object
 * with these members, so a late signal from an earlier launch does not end or fail the current
 * one.
 */
#include "library/GameLauncher.h"

#include "platform/AddressOpener.h"
#include "model/ArgumentTemplate.h"
#include "platform/ChildProcess.h"
#include "platform/DiagnosticLog.h"
#include "model/EmulatorSetup.h"
#include "library/LaunchPlan.h"
#include "platform/Paths.h"
#include "platform/ProcessFinder.h"
#include "platform/QueloAudio.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace {
const QString launchFailed = QStringLiteral("Failed to launch game: ");

// The store clients whose addresses start games; no other address is handed to the desktop.
bool isStoreClientAddress(const QUrl &address)
{
    static const QStringList schemes = {QStringLiteral("steam"), QStringLiteral("heroic"), QStringLiteral("lutris")};
    // QUrl gives the scheme in lower case, so the list needs only lower-case names.
    return address.isValid() && schemes.contains(address.scheme());
}

QString tr(const char *text)
{
    return QCoreApplication::translate("GameLauncher", text);
}

// The last line a child wrote, from the end of its output log, cut to a length the status pill
// can show.
QString lastOutputLine(const QString &path)
{
    constexpr qint64 tailBytes = 4096;
    constexpr qsizetype shownChars = 160;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // A file of up to 4096 bytes is read whole. In a longer one the tail may begin inside a line
    // or a UTF-8 character, which shows only if no later line has text.
    file.seek(qMax<qint64>(0, file.size() - tailBytes));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (auto it = lines.crbegin(); it != lines.crend(); ++it) {
        const QString line = it->trimmed();
        // A line of 200 characters is cut to its first 159 and an ellipsis, 160 in all.
        if (!line.isEmpty())
            return line.size() > shownChars ? line.left(shownChars - 1) + QChar(0x2026) : line;
    }
    return {};
}
}

GameLauncher::GameLauncher(Library &library, QObject *parent)
    : QObject(parent), m_recorder(library)
{
}

// A game still running when the launcher goes keeps running: ChildProcess lets go of it.
GameLauncher::~GameLauncher() = default;

void GameLauncher::launchGame(Game *game)
{
    QueloAudio::playClick();
    // Comes before the steps that touch the current launch, so that a game running now stays as it
    // is.
    if (game->notInstalled())
        return installThroughClient(game);
    // m_emulatorsWait holds a single connection: an earlier wait has to be cut before
    // waitForEmulators() overwrites it, or it could no longer be disconnected.
    stopWaitingForEmulators();
    setRunningGame(game);
    emit statusChanged(tr("Launching %1...").arg(game->title()));

    if (game->isStoreGame())
        return startThroughClient(game);
    const EmulatorSetup *setup = EmulatorSetup::instance();
    // Passes false because this search is fresh: an emulator missing after it is not looked for a
    // second time.
    if (setup->isFinding() && !setup->hasFound())
        return waitForEmulators(game, false);  // the first search since the start
    planAndStart(game, true);
}

void GameLauncher::planAndStart(Game *game, bool mayLookAgain)
{
    const LaunchPlan::Plan plan = LaunchPlan::plan(game->fields(), EmulatorSetup::instance()->choices());
    if (const auto *refusal = std::get_if<LaunchPlan::Refusal>(&plan)) {
        // Happens at most once per launch: the wait passes false on, so a plan refused again falls
        // through to the message below.
        if (refusal->emulatorGone && mayLookAgain) {
            DiagnosticLog::write(QStringLiteral("Looking for emulators again: "), refusal->detail);
            EmulatorSetup::instance()->findAgain();
            return waitForEmulators(game, false);
        }
        // A refused launch still lets go of the earlier child or watch, since the running game has
        // already been changed.
        letGoOfGame();
        DiagnosticLog::write(launchFailed, game->title() + QStringLiteral(": ") + refusal->detail);
        return abandonLaunch(refusal->status);
    }
    // A plan that is not a refusal must hold a Command; std::get would throw otherwise.
    startChild(game, std::get<LaunchPlan::Command>(plan));
}

void GameLauncher::waitForEmulators(Game *game, bool mayLookAgain)
{
    const QPointer<Game> launched(game);
    // Takes one answer only: it disconnects itself first, then goes on if the game still exists
    // and is still the running one.
    m_emulatorsWait = connect(EmulatorSetup::instance(), &EmulatorSetup::found, this, [this, launched, mayLookAgain] {
        stopWaitingForEmulators();
        if (launched && m_runningGame == launched)
            planAndStart(launched, mayLookAgain);
    });
}

void GameLauncher::stopWaitingForEmulators()
{
    // With no wait going on the member is an empty connection, and disconnecting that does
    // nothing.
    disconnect(std::exchange(m_emulatorsWait, {}));
}

void GameLauncher::exitGame()
{
    QueloAudio::playClick();
    stopWaitingForEmulators();
    m_recorder.finish();
    if (m_process) {
        m_process->stopAndDelete();
        // From here on, signals of this child fail the comparison with m_process in the handlers
        // of startChild().
        m_process = nullptr;
    }
    if (m_watch)
        std::exchange(m_watch, nullptr)->deleteLater();  // it may be the one telling of the end
    setRunningGame(nullptr);
    emit statusChanged(tr("Ready."));
}

void GameLauncher::letGoOfGame()
{
    // m_runningGame is left alone, because launchGame() has already set it to the game being
    // launched.
    m_recorder.finish();
    delete std::exchange(m_process, nullptr);  // an earlier child is only let go of, as on quitting
    if (m_watch)
        std::exchange(m_watch, nullptr)->deleteLater();
}

void GameLauncher::startThroughClient(Game *game)
{
    letGoOfGame();
    // Strict parsing makes a malformed address invalid instead of mending it, so the check below
    // refuses it.
    const QUrl address(game->launchUrl(), QUrl::StrictMode);
    if (!isStoreClientAddress(address)) {
        DiagnosticLog::write(launchFailed, QStringLiteral("not a store client's address: ") + game->launchUrl());
        return abandonLaunch(tr("Failed to launch: %1").arg(game->title()));
    }
    auto *watch = new StoreGameWatch(game->installDir(), m_storeTiming, ProcessFinder::system(), this);
    m_watch = watch;
    const QPointer<Game> launched(game);
    // A replaced watch lives on until the event loop deletes it and may still signal, hence the
    // comparison with m_watch.
    connect(watch, &StoreGameWatch::appeared, this, [this, watch, launched] {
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
        // Cleared before abandonLaunch() sends its signals, so that listeners find no store game
        // being followed.
        m_watch = nullptr;
        watch->deleteLater();
        abandonLaunch(tr("Failed to launch: %1").arg(title));
    });
}

void GameLauncher::installThroughClient(Game *game)
{
    const QString installFailed = QStringLiteral("Failed to install game: ");
    const QUrl address(game->launchUrl(), QUrl::StrictMode);
    if (!isStoreClientAddress(address)) {
        DiagnosticLog::write(installFailed, QStringLiteral("not a store client's address: ") + game->launchUrl());
        return emit statusChanged(tr("Failed to install: %1").arg(game->title()));
    }
    emit statusChanged(tr("Installing %1 through its store...").arg(game->title()));
    // The title is copied into the callback, so that an error arriving after the game is deleted
    // can still name it.
    AddressOpener::open(address, this, [this, installFailed, title = game->title()](const QString &error) {
        DiagnosticLog::write(installFailed, error);
        emit statusChanged(tr("Failed to install: %1").arg(title));
    });
}

void GameLauncher::startChild(Game *game, const LaunchPlan::Command &command)
{
    letGoOfGame();
    setFailedGame(nullptr);  // the new child's output replaces the log
    auto *child = new ChildProcess(this);
    // Set before start(), as the handlers below pass over a child that is not m_process.
    m_process = child;
    m_childName = command.name;
    DiagnosticLog::write(QStringLiteral("Starting game: "),
                         game->title() + QStringLiteral(": ") + ArgumentTemplate::join(QStringList{command.program} + command.arguments)
                             + QStringLiteral(" in ") + QDir::toNativeSeparators(command.workingFolder));

    const QPointer<Game> launched(game);
    connect(child, &ChildProcess::failedToStart, this, [this, child, title = game->title()](const QString &error) {
        if (m_process != child)
            return;
        DiagnosticLog::write(launchFailed, error);
        m_process = nullptr;
        // The child is still sending this signal, so its deletion is left to the event loop.
        child->deleteLater();
        abandonLaunch(tr("Failed to launch: %1").arg(title));
    });
    connect(child, &ChildProcess::started, this, [this, child, launched] {
        // childEnded() measures from here whether the end came early, so time spent before the
        // child started does not count.
        m_sinceStart.start();
        if (m_process == child && launched && m_runningGame == launched)
            m_recorder.start(launched);
    });
    connect(child, &ChildProcess::finished, this, [this, child, launched](int exitCode, bool crashed) {
        if (m_process == child && launched && m_runningGame == launched)
            childEnded(launched, exitCode, crashed);
    });
    child->start({command.program, command.arguments, command.workingFolder, Paths::gameOutputLogFile(), m_outputLogLimit});
}

void GameLauncher::childEnded(Game *game, int exitCode, bool crashed)
{
    const bool failed = crashed || exitCode != 0;
    DiagnosticLog::write(QStringLiteral("Game ended: "),
                         game->title() + (crashed ? QStringLiteral(" crashed") : QStringLiteral(" exit code ") + QString::number(exitCode))
                             + QStringLiteral(" after ") + QString::number(m_sinceStart.elapsed()) + QStringLiteral(" ms"));
    // With the default limit, exit code 1 after 1200 ms is reported below, while the same code
    // after 6000 ms, or exit code 0 at whatever time, takes this way out.
    if (!failed || m_sinceStart.elapsed() >= m_earlyEndMs)
        return exitGame();
    const QString line = lastOutputLine(Paths::gameOutputLogFile());
    QString status = crashed ? tr("%1 crashed").arg(m_childName) : tr("%1 ended with exit code %2").arg(m_childName).arg(exitCode);
    if (!line.isEmpty())
        status += QStringLiteral(": ") + line;
    // exitGame() sends "Ready.", so the failure's own status has to come after it to stay visible.
    exitGame();
    setFailedGame(game);
    emit statusChanged(status);
}

void GameLauncher::setFailedGame(Game *game)
{
    if (m_failedGame == game)
        return;
    m_failedGame = game;
    emit failedGameChanged();
}

// Callers drop the child or watch first; this clears the running game and gives the reason,
// without the click and the "Ready." of exitGame().
void GameLauncher::abandonLaunch(const QString &status)
{
    setRunningGame(nullptr);
    emit statusChanged(status);
}

void GameLauncher::setRunningGame(Game *game)
{
    // Launching the running game again leaves the property as it is, so no signal is sent.
    if (m_runningGame == game)
        return;
    m_runningGame = game;
    emit runningGameChanged();
}
