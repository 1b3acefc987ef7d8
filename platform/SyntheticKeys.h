#pragma once

#include <QEvent>
#include <Qt>

class QWindow;

// Key presses made by the program for its own window, delivered the way the window system delivers
// typed keys (shortcuts are tried first, then the focused item gets the key), but at once: each
// call returns when the key has been handled.
namespace SyntheticKeys {
void press(QWindow *window, int key, Qt::KeyboardModifiers modifiers, bool autoRepeat = false);
void release(QWindow *window, int key, Qt::KeyboardModifiers modifiers);
}
