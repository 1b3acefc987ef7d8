/*
 * Turns the shown game's play time, last play and failed start into the texts and flags of the
 * detail panel. The derived values are not stored: their getters work them out from the game, the
 * clock and the game actions when read, and the setters and connected signals announce when to
 * read again. A favourite change goes out through the library and is announced by the game's own
 * signal.
 */
#include "details/GameDetailState.h"

#include "platform/AddressOpener.h"
#include "platform/DiagnosticLog.h"
#include "model/Library.h"
#include "model/LocalTime.h"
#include "platform/Paths.h"
#include "model/PlayTime.h"

#include <QLocale>
#include <QUrl>

void GameDetailState::setGame(Game *game)
{
    if (game == m_game)
        return;
    // Without this an earlier game would go on refreshing the panel, and setting it again later
    // would connect it twice.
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

GameDetailState::GameDetailState(QObject *parent) : GameDetailState(*Library::assembled(), parent) {}

GameDetailState::GameDetailState(Library &library, QObject *parent) : QObject(parent), m_library(library) {}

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
    // m_game is checked first because with no game shown and no failed game both sides would be
    // null and compare equal.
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
    m_library.toggleFavourite(m_game);
}

void GameDetailState::setNow(const QDateTime &now)
{
    // The last-played text changes with the day alone: a tick from 10:00 to 10:01 announces only
    // the clock, one past midnight the texts too.
    const bool newDay = now.date() != m_now.date();
    m_now = now;
    emit nowChanged();
    if (newDay)
        emit playTextsChanged();
}

QString GameDetailState::playtimeText() const
{
    if (!m_game)
        return {};
    // The stored form "2h 30m" is shown as it is under English; other languages write the hours
    // and minutes their own way.
    const std::optional<qint64> minutes = PlayTime::minutesOf(m_game->playtime());
    // A play time that gives no minutes is shown as stored. 150 minutes give 150 / 60 = 2 hours
    // and 150 % 60 = 30 minutes.
    const QString time = !minutes || LocalTime::ownForms(QLocale()) ? m_game->playtime()
                                                                   : tr("%1h %2m").arg(*minutes / 60).arg(*minutes % 60);
    return tr("%1 played").arg(time);
}

QString GameDetailState::lastPlayedText() const
{
    if (!m_game || !m_game->lastPlayed().isValid())
        return {};
    return tr("Last played %1").arg(relativeDay(m_game->lastPlayed().toLocalTime().date(), m_now.toLocalTime().date()));
}

QString GameDetailState::relativeDay(QDate day, QDate today)
{
    // Positive for a past day: 10 March seen on 12 March gives 2. A day after today gives a
    // negative count and is written as a date, as are 7 days or more.
    const qint64 days = day.daysTo(today);
    if (days == 0)
        return tr("today");
    if (days == 1)
        return tr("yesterday");
    if (days > 1 && days < 7)
        return tr("%n days ago", nullptr, int(days));
    const QLocale locale;
    if (!LocalTime::ownForms(locale))
        return LocalTime::longDay(day, locale);
    return QLocale(QLocale::English).toString(day, QStringLiteral("d MMMM yyyy"));
}
