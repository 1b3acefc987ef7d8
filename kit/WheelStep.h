#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// How far a notch of a mouse wheel moves a view of rows: about one and a half rows, so a big
// library is crossed in few turns, and never less than one row. Notches that come while the view
// still moves to the last one's place add to that place.
class WheelStep : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal rowHeight MEMBER m_rowHeight NOTIFY rowHeightChanged)

public:
    static constexpr qreal rowsPerNotch = 1.5;
    static constexpr int notchDelta = 120;  // a wheel's angle delta for one notch

    explicit WheelStep(QObject *parent = nullptr) : QObject(parent) {}

    // The place to move to, from `from` (where the view is, or where it is already moving to),
    // for a wheel turn of angleDelta (positive away from the user: up), kept within the view's
    // range.
    Q_INVOKABLE qreal target(qreal from, int angleDelta, qreal minimum, qreal maximum) const;

signals:
    void rowHeightChanged();

private:
    qreal m_rowHeight = 0;
};
