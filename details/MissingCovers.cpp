#include "details/MissingCovers.h"

#include "platform/Config.h"
#include "model/Library.h"
#include "model/PlaceholderCover.h"
#include "platform/ImageCache.h"
#include "details/SteamGridService.h"

#include <QDateTime>
#include <QQmlEngine>

namespace {
MissingCovers *assembledCovers = nullptr;

std::optional<qint64> steamAppId(const Game &game)
{
    bool isNumber = false;
    const qint64 id = game.sourceId().toLongLong(&isNumber);
    if (game.source() != QLatin1String("steam") || !isNumber || id <= 0)
        return std::nullopt;
    return id;
}

// The first cover the window can load from the web; other addresses of a web answer are ignored.
QUrl firstWebCover(const QStringList &addresses)
{
    for (const QString &address : addresses) {
        const QUrl url(address, QUrl::StrictMode);
        if (url.isValid() && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http")))
            return url;
    }
    return {};
}
}

MissingCovers::MissingCovers(Library &library, QObject *parent)
    : QObject(parent), m_library(library)
{
    m_outcomeShown.setSingleShot(true);
    m_outcomeShown.setInterval(outcomeShownMs);
    connect(&m_outcomeShown, &QTimer::timeout, this, [this] {
        m_statusText.clear();
        emit changed();
    });
}

MissingCovers *MissingCovers::create(QQmlEngine *, QJSEngine *)
{
    Q_ASSERT_X(assembledCovers, "MissingCovers", "the program's assembly makes it before QML asks for it");
    QQmlEngine::setObjectOwnership(assembledCovers, QQmlEngine::CppOwnership);
    return assembledCovers;
}

void MissingCovers::setAssembled(MissingCovers *covers)
{
    assembledCovers = covers;
}

bool MissingCovers::needsCover(const Game &game)
{
    return game.imagePath().isEmpty() || game.imagePath() == PlaceholderCover::forTitle(game.title());
}

void MissingCovers::start()
{
    if (running())
        return;
    if (!SteamGridService::hasApiKey())
        return end(tr("Finding covers needs a SteamGridDB API key in quelo.ini."));
    m_queue.clear();
    for (Game *game : m_library.games()->items()) {
        if (needsCover(*game))
            m_queue << game;
    }
    if (m_queue.isEmpty())
        return end(tr("Every game has a cover."));
    m_run = new QObject(this);
    m_total = int(m_queue.size());
    m_done = m_found = m_backoffMs = 0;
    m_nextRequest = QDeadlineTimer(0);
    nextGame();
}

void MissingCovers::cancel()
{
    if (!running())
        return;
    end(m_found == 1 ? tr("Stopped after finding 1 cover.") : tr("Stopped after finding %Ln covers.", nullptr, m_found));
}

void MissingCovers::nextGame()
{
    while (!m_queue.isEmpty()) {
        m_game = m_queue.takeFirst();
        if (!m_game || !needsCover(*m_game) || m_game->title().trimmed().isEmpty()) {
            ++m_done;
            continue;
        }
        showProgress();
        if (const auto appId = steamAppId(*m_game))
            return ask(Step::steamGame, SteamGridService::steamGameUrl(*appId));
        return ask(Step::search, SteamGridService::searchUrl(m_game->title().trimmed()));
    }
    const int without = m_total - m_found;
    end((m_found == 1 ? tr("Found 1 cover.") : tr("Found %Ln covers.", nullptr, m_found))
        + (without == 0 ? QString() : QLatin1Char(' ') + tr("%Ln still without one.", nullptr, without)));
}

void MissingCovers::ask(Step step, const QUrl &url)
{
    m_step = step;
    m_url = url;
    // Whole milliseconds rounded up, on a precise timer: a request sent a fraction early would
    // come before the wait the service asked for is over.
    const qint64 waitMs = (m_nextRequest.remainingTimeNSecs() + 999999) / 1000000;
    QTimer::singleShot(int(waitMs), Qt::PreciseTimer, m_run, [this] { send(); });
}

void MissingCovers::send()
{
    m_nextRequest = QDeadlineTimer(m_pace.intervalMs);
    const auto done = [this](const HttpClient::Response &response) { answered(response); };
    if (m_step == Step::picture)
        ImageCache::store(m_url, maxPictureBytes, m_run, done);
    else
        HttpClient::get(m_url, SteamGridService::headers(), SteamGridService::maxAnswerBytes, m_run, done);
}

int MissingCovers::waitAskedFor(const QByteArray &retryAfter)
{
    bool isNumber = false;
    const qint64 seconds = retryAfter.trimmed().toLongLong(&isNumber);
    qint64 ms = -1;
    if (isNumber && seconds >= 0) {
        ms = seconds * 1000;
    } else {
        // An HTTP date ("Wed, 21 Oct 2026 07:28:00 GMT") is an RFC 2822 date with its zone by name.
        QString date = QString::fromLatin1(retryAfter.trimmed());
        if (date.endsWith(QLatin1String(" GMT")))
            date = date.chopped(3) + QStringLiteral("+0000");
        const QDateTime when = QDateTime::fromString(date, Qt::RFC2822Date);
        if (when.isValid())
            ms = QDateTime::currentDateTimeUtc().msecsTo(when);
    }
    if (ms >= 0)
        return int(qBound(qint64(m_pace.intervalMs), ms, qint64(m_pace.longestRetryAfterMs)));
    m_backoffMs = m_backoffMs == 0 ? m_pace.firstBackoffMs : qMin(m_backoffMs * 2, m_pace.longestBackoffMs);
    return m_backoffMs;
}

void MissingCovers::answered(const HttpClient::Response &response)
{
    if (response.status == 429 || response.status == 503) {
        m_nextRequest = QDeadlineTimer(waitAskedFor(response.retryAfter));
        return ask(m_step, m_url);
    }
    m_backoffMs = 0;
    if (!m_game && m_step != Step::picture)
        return gameDone();  // removed meanwhile
    switch (m_step) {
    case Step::steamGame:
        if (const auto id = SteamGridService::readAnswer(response, SteamGridService::steamGameFailed, SteamGridAnswer::steamGameId))
            return ask(Step::grids, SteamGridService::gridsUrl(*id));
        return ask(Step::search, SteamGridService::searchUrl(m_game->title().trimmed()));
    case Step::search:
        if (const auto id = SteamGridService::readAnswer(response, SteamGridService::searchFailed, SteamGridAnswer::firstGameId))
            return ask(Step::grids, SteamGridService::gridsUrl(*id));
        return gameDone();
    case Step::grids: {
        const QUrl cover = firstWebCover(SteamGridService::readAnswer(response, SteamGridService::gridsFailed,
                                                                      SteamGridAnswer::coverAddresses));
        if (cover.isEmpty() || !m_game)
            return gameDone();
        m_library.setFoundCover(m_game, cover.toString());
        ++m_found;
        return ask(Step::picture, cover);
    }
    case Step::picture:
        return gameDone();
    }
}

void MissingCovers::gameDone()
{
    ++m_done;
    nextGame();
}

void MissingCovers::showProgress()
{
    m_outcomeShown.stop();
    m_statusText = tr("Finding covers… %L1 of %L2").arg(m_done + 1).arg(m_total);
    emit changed();
}

void MissingCovers::end(const QString &text)
{
    delete std::exchange(m_run, nullptr);  // answers still on their way are dropped
    m_queue.clear();
    m_library.saveWaiting();
    m_statusText = text;
    m_outcomeShown.start();
    emit changed();
}
