#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

// Whether a view scrolls too fast for its covers to be worth decoding: a cover that enters the
// view then leaves it again before its picture could be decoded is only work in the way of the
// frames. The view binds its scroll position and its length along the scroll; `fast` says to hold
// back new pictures, and turns false as soon as the scroll slows down or stops.
class FlingPace : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal position READ position WRITE setPosition NOTIFY positionChanged)
    Q_PROPERTY(qreal extent READ extent WRITE setExtent NOTIFY extentChanged)
    Q_PROPERTY(bool fast READ fast NOTIFY fastChanged)

public:
    // Fast above this many view lengths a second: a cover is then on screen for less than a sixth
    // of a second, about what a screenful of covers takes to decode. A flick or the mouse wheel
    // (at most 2,500 px/s) stays below it on a view of some size; dragging the scroll bar through
    // a big library goes far above. Slow again below the second figure, so a scroll near the
    // limit does not flicker between the two.
    static constexpr qreal fastLengthsPerSecond = 6;
    static constexpr qreal slowLengthsPerSecond = 3;
    // The speed is measured over this much of the latest movement; without movement for
    // stillMs the view counts as stopped.
    static constexpr int windowMs = 100;
    static constexpr int stillMs = 150;

    explicit FlingPace(QObject *parent = nullptr);

    qreal position() const { return m_position; }
    void setPosition(qreal position);
    qreal extent() const { return m_extent; }
    void setExtent(qreal extent);
    bool fast() const { return m_fast; }

    // The position at a given time (ms on a steady clock); setPosition uses the real clock.
    void move(qreal position, qint64 atMs);
    // No movement since the last one: the view has stopped.
    void stop();

signals:
    void positionChanged();
    void extentChanged();
    void fastChanged();

private:
    void setFast(bool fast);

    struct Sample {
        qint64 atMs;
        qreal position;
    };
    qreal m_position = 0;
    qreal m_extent = 0;
    bool m_fast = false;
    QList<Sample> m_samples;  // the movement of the last windowMs, oldest first
    QElapsedTimer m_clock;
    QTimer m_still;
};
