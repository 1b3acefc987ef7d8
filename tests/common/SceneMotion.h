#pragma once

#include <QStringList>

class QObject;
class QQuickItem;

// What still moves in a Qt Quick scene: a finite animation or a transition running, a Behavior short
// of the value it animates to, a view being flicked or sliding to its current item. Animations that
// loop forever (a busy indicator, the splash's bar) never end and do not count.
namespace SceneMotion {
// One line per moving thing under `root` (its QObject children and child items, popups included).
// With `concerning`, only what moves that item, one of its ancestors or one of its descendants.
// Objects named in `ignored` are left out with all they hold.
QStringList moving(QObject *root, const QQuickItem *concerning = nullptr, const QStringList &ignored = {});
}
