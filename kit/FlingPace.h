#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

// Whether a view scrolls too fast for its covers to be decoded: covers that come into view faster
// than they can be decoded are only work in the way of the frames. The view binds its scroll
// position and how far it moves for one more cover to come into view (a grid: its row height over
// its columns); `fast` says to hold back new pictures, and turns false as soon as the scroll slows
// down or stops.
class FlingPace : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal position READ position WRITE setPosition NOTIFY positionChanged)
    Q_PROPERTY(qreal coverSpacing READ coverSpacing WRITE setCoverSpacing NOTIFY coverSpacingChanged)
    Q_PROPERTY(bool fast READ fast NOTIFY fastChanged)

public:
    // Fast above this many covers coming into view a second: a cover of 600 x 900 takes 2-4 ms to
    // decode at a card's size on one processor, so two decoders keep up with this while the
    // window draws. A key held down (a row every 40 ms: 125 covers a second in rows of five), the
    // mouse wheel or a flick stay below it; dragging the scroll bar through a big library goes
    // far above. Slow again below the second figure, so a scroll near the limit does not flicker
    // between the two.
    static constexpr qreal fastCoversPerSecond = 250;
    static constexpr qreal slowCoversPerSecond = 150;
    // The speed is measured over this much of the latest movement; without movement for
    // stillMs the view counts as stopped.
    static constexpr int windowMs = 100;
    static constexpr int stillMs = 150;

    explicit FlingPace(QObject *parent = nullptr);

    qreal position() const { return m_position; }
    void setPosition(qreal position);
    qreal coverSpacing() const { return m_coverSpacing; }
    void setCoverSpacing(qreal spacing);
    bool fast() const { return m_fast; }

    // The position at a given time (ms on a steady clock); setPosition uses the real clock.
    void move(qreal position, qint64 atMs);
    // No movement since the last one: the view has stopped.
    void stop();

signals:
    void positionChanged();
    void coverSpacingChanged();
    void fastChanged();

private:
    void setFast(bool fast);

    struct Sample {
        qint64 atMs;
        qreal position;
    };
    qreal m_position = 0;
    qreal m_coverSpacing = 0;
    bool m_fast = false;
    QList<Sample> m_samples;  // the movement of the last windowMs, oldest first
    QElapsedTimer m_clock;
    QTimer m_still;
};
