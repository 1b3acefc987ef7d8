/*
 * Measures scrolling speed in covers a second from timed position samples and switches the flag on
 * and off at two different limits, while a one-shot timer restarted by each new position clears
 * both when the view rests.
 */
#include "kit/FlingPace.h"

#include <cmath>

FlingPace::FlingPace(QObject *parent) : QObject(parent)
{
    m_clock.start();
    m_still.setSingleShot(true);
    m_still.setInterval(stillMs);
    connect(&m_still, &QTimer::timeout, this, &FlingPace::stop);
}

void FlingPace::setPosition(qreal position)
{
    if (position == m_position)
        return;
    m_position = position;
    emit positionChanged();
    move(position, m_clock.elapsed());
    m_still.start();
}

void FlingPace::setCoverSpacing(qreal spacing)
{
    if (spacing == m_coverSpacing)
        return;
    m_coverSpacing = spacing;
    emit coverSpacingChanged();
}

void FlingPace::move(qreal position, qint64 atMs)
{
    m_samples.append({atMs, position});
    // Keeps one sample at or before the window's start, so the span reaches the full 100 ms: at
    // 230, with samples from 90, 120 and 200, the one from 90 goes and 120 stays.
    while (m_samples.size() > 2 && m_samples.at(1).atMs <= atMs - windowMs)
        m_samples.removeFirst();
    const Sample &first = m_samples.first();
    const qint64 spanMs = atMs - first.atMs;
    if (spanMs <= 0 || spanMs > windowMs + stillMs || m_coverSpacing <= 0)
        return;  // a first move after a pause says nothing about the speed yet
    // Moving 1000 px in 100 ms at 50 px a cover gives 200 a second, between the two limits, so the
    // flag stays as it was.
    const qreal coversPerSecond = std::abs(position - first.position) / m_coverSpacing * 1000.0 / qreal(spanMs);
    if (coversPerSecond > fastCoversPerSecond)
        setFast(true);
    else if (coversPerSecond < slowCoversPerSecond)
        setFast(false);
}

void FlingPace::stop()
{
    m_samples.clear();
    setFast(false);
}

void FlingPace::setFast(bool fast)
{
    if (fast == m_fast)
        return;
    m_fast = fast;
    emit fastChanged();
}
