#include "GameDetailState.h"

#include "AddressOpener.h"
#include "DiagnosticLog.h"
#include "Paths.h"

#include <QLocale>
#include <QUrl>

void GameDetailState::setGame(Game *game)
{
    if (game == m_game)
        return;
    if (m_game)
        disconnect(m_game, nullptr, this, nullptr);
    m_game = game;
    if (game) {
        connect(game, &Game::playChanged, this, &GameDetailState::playTextsChanged);
        connect(game, &Game::favouriteChanged, this, &GameDetailState::favouriteChanged);
    }
    emit gameChanged();
    emit playTextsChanged();
    emit offersOutputLogChanged();
    emit favouriteChanged();
}

void GameDetailState::setGameActions(GameActions *actions)
{
    if (actions == m_gameActions)
        return;
    if (m_gameActions)
        disconnect(m_gameActions, &GameActions::failedGameChanged, this, &GameDetailState::offersOutputLogChanged);
    m_gameActions = actions;
    if (m_gameActions)
        connect(m_gameActions, &GameActions::failedGameChanged, this, &GameDetailState::offersOutputLogChanged);
    emit gameActionsChanged();
    emit offersOutputLogChanged();
}

bool GameDetailState::offersOutputLog() const
{
    return m_game && m_gameActions && m_gameActions->failedGame() == m_game;
}

void GameDetailState::openOutputLog()
{
    AddressOpener::open(QUrl::fromLocalFile(Paths::gameOutputLogFile()), this, [](const QString &error) {
        DiagnosticLog::write(QStringLiteral("Game output log not opened: "), error);
    });
}

void GameDetailState::toggleFavourite()
{
    if (m_game && m_gameActions)
        m_gameActions->toggleFavourite(m_game);
}

void GameDetailState::setNow(const QDateTime &now)
{
    const bool newDay = now.date() != m_now.date();
    m_now = now;
    emit nowChanged();
    if (newDay)
        emit playTextsChanged();
}

QString GameDetailState::playtimeText() const
{
    return m_game ? m_game->playtime() + QStringLiteral(" played") : QString();
}

QString GameDetailState::lastPlayedText() const
{
    if (!m_game || !m_game->lastPlayed().isValid())
        return {};
    return QStringLiteral("Last played ") + relativeDay(m_game->lastPlayed().toLocalTime().date(), m_now.toLocalTime().date());
}

QString GameDetailState::relativeDay(QDate day, QDate today)
{
    const qint64 days = day.daysTo(today);
    if (days == 0)
        return QStringLiteral("today");
    if (days == 1)
        return QStringLiteral("yesterday");
    if (days > 1 && days < 7)
        return QStringLiteral("%1 days ago").arg(days);
    return QLocale(QLocale::English).toString(day, QStringLiteral("d MMMM yyyy"));
}
