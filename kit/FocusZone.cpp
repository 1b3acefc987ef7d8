/*
 * Describes one group of focusable items to the navigator and answers which of them has the focus.
 * The zone holds only its shape, name, region and links; the focus itself lives in the navigator,
 * and currentIndex() and ringIndex() read it from there. A setter that changes what the navigator
 * chooses by emits its signal and then calls changed(), which makes the navigator settle the focus
 * again.
 */
#include "kit/FocusZone.h"

#include "kit/FocusNavigator.h"

#include <QQuickItem>
#include <algorithm>

FocusZone::FocusZone(QObject *parent) : QObject(parent) {}

// The navigator must drop the zone while it is still whole.
FocusZone::~FocusZone()
{
    if (m_navigator)
        m_navigator->removeZone(this);
}

void FocusZone::setNavigator(FocusNavigator *navigator)
{
    if (navigator == m_navigator)
        return;
    // A zone belongs to one navigator at a time, so it leaves the old one before it joins the new.
    if (m_navigator)
        m_navigator->removeZone(this);
    m_navigator = navigator;
    if (m_navigator)
        m_navigator->addZone(this);
    emit navigatorChanged();
}

void FocusZone::componentComplete()
{
    // A navigator set explicitly is kept; otherwise the zone joins the current one, if there is
    // one.
    if (!m_navigator)
        setNavigator(FocusNavigator::current());
}

void FocusZone::setName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    emit nameChanged();
    changed();
}

void FocusZone::setRegion(Region region)
{
    if (region == m_region)
        return;
    m_region = region;
    emit regionChanged();
    changed();
}

void FocusZone::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    emit activeChanged();
    changed();
}

void FocusZone::setPreferred(bool preferred)
{
    if (preferred == m_preferred)
        return;
    m_preferred = preferred;
    emit preferredChanged();
    changed();
}

void FocusZone::setCount(int count)
{
    if (count == m_count)
        return;
    m_count = count;
    emit shapeChanged();
    changed();
}

void FocusZone::setColumns(int columns)
{
    if (columns == m_columns)
        return;
    m_columns = columns;
    emit shapeChanged();
    changed();
}

QList<int> FocusZone::rows() const
{
    // Explicit rows win over the grid, and the last row is added to either: 7 items in 3 columns
    // with a last row of 2 give 3, 3, 1, 2.
    QList<int> rows = m_rows.isEmpty() ? FocusRule::gridRows(m_count, m_columns) : m_rows;
    if (m_lastRow > 0)
        rows.append(m_lastRow);
    return rows;
}

void FocusZone::setRows(const QList<int> &rows)
{
    if (rows == m_rows)
        return;
    m_rows = rows;
    emit shapeChanged();
    changed();
}

void FocusZone::setLastRow(int count)
{
    if (count == m_lastRow)
        return;
    m_lastRow = count;
    emit shapeChanged();
    changed();
}

QString FocusZone::link(FocusRule::Direction direction) const
{
    switch (direction) {
    case FocusRule::Direction::up:
        return m_up;
    case FocusRule::Direction::down:
        return m_down;
    case FocusRule::Direction::left:
        return m_left;
    case FocusRule::Direction::right:
        return m_right;
    }
    return {};
}

int FocusZone::currentIndex() const
{
    if (!m_navigator || m_navigator->currentZone() != this)
        return -1;
    const int count = itemCount();
    // The navigator settles later than the count changes, so its index may be past the end for a
    // moment; the clamp keeps the answer on an existing item, and an empty zone gives -1.
    return count > 0 ? std::clamp(m_navigator->currentIndex(), 0, count - 1) : -1;
}

int FocusZone::ringIndex() const
{
    return m_navigator && m_navigator->ringVisible() ? currentIndex() : -1;
}

void FocusZone::focusItem(int index)
{
    if (m_navigator)
        m_navigator->pointTo(this, index);
}

QQuickItem *FocusZone::area() const
{
    // Null when the zone's parent is not a visual item.
    return qobject_cast<QQuickItem *>(parent());
}

void FocusZone::takeQtFocus(QQuickItem *item)
{
    if (m_navigator && item)
        m_navigator->focusControl(item);
}

void FocusZone::changed()
{
    // Before the zone has joined a navigator nobody needs telling: addZone() looks at its state on
    // joining.
    if (m_navigator)
        m_navigator->zoneChanged(this);
}
