#include "library/StoreGameWatch.h"

#include "platform/DiagnosticLog.h"
#include "model/GameFolder.h"
#include "platform/ProcessFinder.h"

#include <QDir>

StoreGameWatch::StoreGameWatch(const QString &installDir, Timing timing, const ProcessFinder &finder, QObject *parent)
    : QObject(parent), m_installDir(installDir), m_timing(timing), m_finder(finder)
{
    // A folder shared by many programs would take any of them for the game.
    if (!m_installDir.isEmpty() && !GameFolder::isOneGamesFolder(m_installDir)) {
        DiagnosticLog::write(QStringLiteral("Store game not followed: "),
            QDir::toNativeSeparators(m_installDir) + QStringLiteral(" is not the folder of one game"));
        m_installDir.clear();
    }
    m_poll.setInterval(timing.pollMs);
    connect(&m_poll, &QTimer::timeout, this, &StoreGameWatch::look);
    m_poll.start();
    m_sinceStart.start();
}

void StoreGameWatch::look()
{
    // Without an install folder there is nothing to follow: the grace period runs out.
    const bool running = !m_installDir.isEmpty() && !m_finder.processesInside(m_installDir).isEmpty();
    if (running && !m_seen) {
        m_seen = true;
        emit appeared();
    }
    if (running || (!m_seen && m_sinceStart.elapsed() < m_timing.startGraceMs))
        return;
    m_poll.stop();
    emit ended();
}
