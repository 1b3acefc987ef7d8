/*
 * Walks a Qt Quick object tree and returns one line of text for each object found still in motion,
 * so an empty list means that the scene has settled. collect visits the objects, motionOf picks
 * the check that fits an object's class, and the checks read state through properties by name,
 * since the classes concerned are private to Qt. A check finds the item its object acts on with
 * itemOf, and touches drops motion that has no bearing on the item asked about. Nothing here waits
 * or changes the scene; a call describes a single moment.
 */
#include "SceneMotion.h"

#include <QColor>
#include <QDebug>
#include <QPointF>
#include <QQmlProperty>
#include <QQuickItem>
#include <QRectF>
#include <QSet>
#include <QSizeF>
#include <cmath>

namespace {
constexpr int infiniteLoops = -1;  // Animation.Infinite

// The tolerance grows with the target above 1 and is fixed below it: a target of 1000 allows
// 0.001, a target of 0 allows 0.000001. A purely relative tolerance would shrink to nothing at 0.
bool near(double a, double b)
{
    return std::abs(a - b) <= 1e-6 * std::max(1.0, std::abs(b));
}

// An animation ends on its target up to rounding (from + (to - from) * 1).
bool reached(const QVariant &value, const QVariant &target)
{
    // Values of different types are compared as they are unless both convert to a number, so an
    // int 5 can still meet a double 5.0 in the switch, which goes by the target's type.
    if (value.metaType() != target.metaType() && !(value.canConvert<double>() && target.canConvert<double>()))
        return value == target;
    switch (target.metaType().id()) {
    case QMetaType::QColor: {
        // A colour may be kept with 8 bits a channel, the target with 16.
        const QColor a = value.value<QColor>().toRgb(), b = target.value<QColor>().toRgb();
        // One step of an 8 bit channel is 1/255; the extra hundredth absorbs float rounding.
        const auto close = [](float x, float y) { return std::abs(x - y) <= 1.01f / 255; };
        return close(a.redF(), b.redF()) && close(a.greenF(), b.greenF()) && close(a.blueF(), b.blueF())
               && close(a.alphaF(), b.alphaF());
    }
    case QMetaType::QPointF: {
        const QPointF a = value.toPointF(), b = target.toPointF();
        return near(a.x(), b.x()) && near(a.y(), b.y());
    }
    case QMetaType::QSizeF: {
        const QSizeF a = value.toSizeF(), b = target.toSizeF();
        return near(a.width(), b.width()) && near(a.height(), b.height());
    }
    case QMetaType::QRectF: {
        const QRectF a = value.toRectF(), b = target.toRectF();
        return near(a.x(), b.x()) && near(a.y(), b.y()) && near(a.width(), b.width()) && near(a.height(), b.height());
    }
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
        return near(value.toDouble(), target.toDouble());
    default:
        return value == target;
    }
}

// The item an object belongs to; for a popup, the item that holds its content.
QQuickItem *itemOf(QObject *object)
{
    // Climbs the object parents until an item turns up, and gives null if there is none.
    while (object && !qobject_cast<QQuickItem *>(object)) {
        // A popup is not an item itself, so the climb stops here and crosses over to the visual
        // tree. Without content there is no item to name.
        if (object->inherits("QQuickPopup")) {
            auto *content = object->property("contentItem").value<QQuickItem *>();
            return content ? content->parentItem() : nullptr;
        }
        object = object->parent();
    }
    return qobject_cast<QQuickItem *>(object);
}

// Whether moving `target` moves what `concerning` shows: the item itself, an ancestor or a descendant.
bool touches(const QQuickItem *target, const QQuickItem *concerning)
{
    // With no item asked about, motion anywhere counts, even when its own item is unknown. With
    // one given, an unknown target is left out.
    if (!concerning)
        return true;
    if (!target)
        return false;
    // First upwards from the item asked about, which finds the target as that item or an ancestor,
    // then upwards from the target, which finds it as a descendant. Siblings match neither way.
    for (const QQuickItem *up = concerning; up; up = up->parentItem()) {
        if (up == target)
            return true;
    }
    for (const QQuickItem *up = target; up; up = up->parentItem()) {
        if (up == concerning)
            return true;
    }
    return false;
}

QString describe(const char *what, QObject *object, const QQuickItem *target)
{
    QString line = QString::fromLatin1(what) + QLatin1Char(' ') + QString::fromLatin1(object->metaObject()->className());
    if (target)
        line += QStringLiteral(" on ") + QString::fromLatin1(target->metaObject()->className()) + QLatin1Char(' ')
                + target->objectName();
    return line;
}

// A list that keeps its current item in the highlight range slides there on its own (no animation
// object to ask): it is at rest once the current item starts where the range begins.
bool centred(QQuickItem *view)
{
    constexpr int strictlyEnforceRange = 2;
    constexpr int horizontal = Qt::Horizontal;
    auto *current = view->property("currentItem").value<QQuickItem *>();
    // Other range modes don't hold the current item in place, and without a current item there is
    // nothing to slide to, so both count as at rest.
    if (view->property("highlightRangeMode").toInt() != strictlyEnforceRange || !current)
        return true;
    const bool across = view->property("orientation").toInt() == horizontal;
    // The item's position is in content coordinates; taking off the scroll offset gives its place
    // in the view. With x 600, contentX 500 and a range beginning at 100, start is 100 and the
    // list is at rest.
    const qreal start = across ? current->x() - view->property("contentX").toReal()
                               : current->y() - view->property("contentY").toReal();
    return std::abs(start - view->property("preferredHighlightBegin").toReal()) < 0.5;
}

// A running animation's line, or an empty string. Parts of a group, a Behavior or a transition
// count through it.
QString animationMotion(QObject *animation, const QQuickItem *concerning)
{
    // An endless animation, such as a spinner, would keep the scene from ever counting as settled,
    // so it is left out like a stopped or paused one.
    if (!animation->property("running").toBool() || animation->property("paused").toBool()
        || animation->property("loops").toInt() == infiniteLoops)
        return {};
    // The group reports for its parts, otherwise one movement would give several lines.
    if (animation->parent() && animation->parent()->inherits("QQuickAnimationGroup"))
        return {};
    QObject *target = animation->property("target").value<QObject *>();
    // An animation without a target of its own is placed by its parent object.
    QQuickItem *item = itemOf(target ? target : animation->parent());
    return touches(item, concerning)
               ? describe("animation", animation, item) + QStringLiteral(" (loops %1)").arg(animation->property("loops").toInt())
               : QString();
}

QString behaviourMotion(QObject *behaviour, const QQuickItem *concerning)
{
    if (!behaviour->property("enabled").toBool())
        return {};
    const QQmlProperty property = behaviour->property("targetProperty").value<QQmlProperty>();
    if (!property.isValid())
        return {};
    // A Behavior learns its target only when it animates: the first value is set around it.
    const QVariant target = behaviour->property("targetValue");
    // Movement is judged by the value, not by a running flag: the Behavior counts as long as the
    // property differs from the value it is heading for.
    QQuickItem *item = itemOf(property.object());
    if (!target.isValid() || !touches(item, concerning) || reached(property.read(), target))
        return {};
    QString line;
    // The temporary QDebug writes into line and is finished at the end of this statement, so the
    // text is complete when it is joined below.
    QDebug(&line).nospace() << " (" << property.name() << " " << property.read() << " to " << target << ")";
    return describe("Behavior", behaviour, item) + line;
}

// Gives at most one line for an object, or an empty string when it is at rest or irrelevant. The
// first matching case decides, so a list being flicked is reported as moving and not also as
// sliding.
QString motionOf(QObject *object, const QQuickItem *concerning)
{
    if (object->inherits("QQuickAbstractAnimation"))
        return animationMotion(object, concerning);
    if (object->inherits("QQuickBehavior"))
        return behaviourMotion(object, concerning);
    if (object->inherits("QQuickTransition") && object->property("running").toBool()) {
        QQuickItem *item = itemOf(object->parent());
        return touches(item, concerning) ? describe("transition", object, item) : QString();
    }
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item)
        return {};
    if ((item->inherits("QQuickFlickable") || item->inherits("QQuickPathView")) && item->property("moving").toBool())
        return touches(item, concerning) ? describe("view moving", item, item) : QString();
    if (item->inherits("QQuickListView") && !centred(item))
        return touches(item, concerning) ? describe("view sliding to its current item", item, item) : QString();
    return {};
}

void collect(QObject *object, const QQuickItem *concerning, const QStringList &ignored, QSet<QObject *> &seen,
             QStringList &lines)
{
    // An object can be reached both as a visual child and as an object child; seen stops the
    // second visit and any loop. An ignored name also ends the descent there, so what hangs below
    // it is not reached through it. Objects without a name can't be ignored.
    if (!object || seen.contains(object) || (!object->objectName().isEmpty() && ignored.contains(object->objectName())))
        return;
    seen.insert(object);
    const QString line = motionOf(object, concerning);
    if (!line.isEmpty())
        lines << line;
    // Both trees are needed: an item's visual children may have another object parent, while
    // animations and Behaviors are not items and show up just among the object children.
    if (auto *item = qobject_cast<QQuickItem *>(object)) {
        for (QQuickItem *child : item->childItems())
            collect(child, concerning, ignored, seen, lines);
    }
    for (QObject *child : object->children())
        collect(child, concerning, ignored, seen, lines);
}
}

namespace SceneMotion {

// The record of visited objects is new for this call, so repeated calls look at the scene afresh.
// A null root gives an empty list.
QStringList moving(QObject *root, const QQuickItem *concerning, const QStringList &ignored)
{
    QSet<QObject *> seen;
    QStringList lines;
    collect(root, concerning, ignored, seen, lines);
    return lines;
}

}
