#include "GameLauncher.h"

#include "ChildProcess.h"
#include "DiagnosticLog.h"
#include "Paths.h"
#include "QueloAudio.h"
#include "RomPath.h"

#include <QFileInfo>

GameLauncher::GameLauncher(QObject *parent)
    : QObject(parent)
{
}

// A game still running when the launcher goes keeps running: ChildProcess lets go of it.
GameLauncher::~GameLauncher() = default;

void GameLauncher::launchGame(Game *game)
{
    QueloAudio::playClick();
    setRunningGame(game);
    emit statusChanged(QStringLiteral("Launching ") + game->title() + QStringLiteral("..."));

    if (game->type() == GameType::pc) {
        if (game->executablePath().isEmpty())
            return abandonLaunch(QStringLiteral("No executable path found."));
        startChild(game, game->executablePath(), {});
        return;
    }
    if (game->executablePath().isEmpty() || game->romPath().isEmpty())
        return abandonLaunch(QStringLiteral("Emulator or ROM path missing."));
    startChild(game, game->executablePath(), {resolveRomPath(game->romPath())});
}

void GameLauncher::exitGame()
{
    QueloAudio::playClick();
    if (m_process) {
        m_process->stopAndDelete();
        m_process = nullptr;
    }
    setRunningGame(nullptr);
    emit statusChanged(QStringLiteral("Ready."));
}

void GameLauncher::startChild(Game *game, const QString &program, const QStringList &arguments)
{
    const QFileInfo executable(program);
    delete m_process;  // an earlier child is only let go of, as on quitting
    auto *child = new ChildProcess(this);
    m_process = child;

    const QPointer<Game> launched(game);
    connect(child, &ChildProcess::failedToStart, this, [this, child, title = game->title()](const QString &error) {
        if (m_process != child)
            return;
        DiagnosticLog::write(QStringLiteral("Failed to launch game: "), error);
        m_process = nullptr;
        child->deleteLater();
        abandonLaunch(QStringLiteral("Failed to launch: ") + title);
    });
    connect(child, &ChildProcess::finished, this, [this, child, launched] {
        if (m_process == child && launched && m_runningGame == launched)
            exitGame();
    });
    child->start({executable.absoluteFilePath(), arguments, executable.absolutePath(), Paths::gameOutputLogFile()});
}

void GameLauncher::abandonLaunch(const QString &status)
{
    setRunningGame(nullptr);
    emit statusChanged(status);
}

void GameLauncher::setRunningGame(Game *game)
{
    if (m_runningGame == game)
        return;
    m_runningGame = game;
    emit runningGameChanged();
}
