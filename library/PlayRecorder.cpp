#include "library/PlayRecorder.h"

#include "model/DataService.h"
#include "model/Library.h"
#include "platform/DiagnosticLog.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>

namespace {
const QString notCounted = QStringLiteral("Interrupted run not counted: ");

// The fields that tell a game of the library apart, as the run record keeps them.
constexpr std::array<std::pair<const char *, QString Game::Fields::*>, 5> identity{{
    {"title", &Game::Fields::title},
    {"console", &Game::Fields::console},
    {"executablePath", &Game::Fields::executablePath},
    {"romPath", &Game::Fields::romPath},
    {"launchUrl", &Game::Fields::launchUrl},
}};

Game *gameOfRecord(const GameListModel *library, const ordered_json &record, qint64 playedBefore)
{
    for (int i = 0; i < library->count(); ++i) {
        Game *game = library->at(i);
        const bool same = std::all_of(identity.begin(), identity.end(), [&](const auto &key) {
            return JsonRead::string(record, key.first).value_or(QString()) == game->fields().*key.second;
        });
        if (same && game->playedSeconds() == playedBefore)
            return game;
    }
    return nullptr;
}
}

PlayRecorder::PlayRecorder(Library &library, QObject *parent)
    : QObject(parent), m_library(library)
{
    connect(&m_refresh, &QTimer::timeout, this, [this] { writeRecord(QDateTime::currentMSecsSinceEpoch()); });
    // The game goes on when the program quits; its run so far is counted.
    if (QCoreApplication::instance())
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &PlayRecorder::finish);
}

PlayRecorder::~PlayRecorder()
{
    if (DataService::isOpen())
        finish();
}

void PlayRecorder::start(Game *game)
{
    finish();
    m_game = game;
    m_playedBefore = game->playedSeconds();
    m_startedMs = QDateTime::currentMSecsSinceEpoch();
    m_clock.start();
    writeRecord(m_startedMs);
    m_refresh.start(m_timing.refreshMs);
}

void PlayRecorder::finish()
{
    if (!m_game)
        return;
    m_refresh.stop();
    Game *game = std::exchange(m_game, nullptr);
    const qint64 elapsedMs = m_clock.elapsed();
    if (elapsedMs >= m_timing.minimumRunMs) {
        m_library.recordPlay(game, elapsedMs / 1000, QDateTime::currentDateTimeUtc());
        emit runCounted(game, elapsedMs / 1000);
    }
    DataService::settings()->setCurrentRun({});
}

void PlayRecorder::writeRecord(qint64 refreshedMs)
{
    if (!m_game)
        return;
    ordered_json record = ordered_json::object();
    for (const auto &[key, field] : identity)
        record[key] = JsonRead::toStd(m_game->fields().*field);
    record["playedBefore"] = m_playedBefore;
    record["started"] = m_startedMs;
    record["refreshed"] = refreshedMs;
    DataService::settings()->setCurrentRun(JsonRead::fromStd(record.dump()));
}

void PlayRecorder::settleInterruptedRun(Library &library, qint64 minimumRunMs)
{
    Settings *settings = DataService::settings();
    const QByteArray utf8 = settings->currentRun().toUtf8();
    if (utf8.isEmpty())
        return settings->setCurrentRun({});  // a record left empty goes too
    const ordered_json record = ordered_json::parse(utf8.begin(), utf8.end(), nullptr, false);
    try {
        JsonRead::requireObject(record, QStringLiteral("The run record"));
        const auto started = JsonRead::integer(record, "started");
        const auto refreshed = JsonRead::integer(record, "refreshed");
        const auto playedBefore = JsonRead::integer(record, "playedBefore");
        if (!started || !refreshed || !playedBefore || *started < 0 || *refreshed < *started)
            throw JsonFormError(QStringLiteral("its times are missing or reversed"));
        Game *game = gameOfRecord(library.games(), record, *playedBefore);
        const qint64 runMs = *refreshed - *started;
        if (!game) {
            DiagnosticLog::write(notCounted, JsonRead::string(record, "title").value_or(QString())
                                                 + QStringLiteral(" (counted already, or no longer in the library)"));
        } else if (runMs >= minimumRunMs) {
            library.recordPlay(game, runMs / 1000, QDateTime::fromMSecsSinceEpoch(*refreshed, Qt::UTC));
        }
    } catch (const JsonFormError &error) {
        DiagnosticLog::write(notCounted, error.text());
    }
    // Forgotten only after the library: killed in between, the next start finds the play time
    // changed and counts nothing twice.
    settings->setCurrentRun({});
}
