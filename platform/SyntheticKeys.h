#pragma once

#include <QEvent>
#include <Qt>

class QWindow;

// Key presses made by the program for its own window, sent to it as key events: the window's
// event filters (the focus navigator, which also runs the program's shortcuts) see them first,
// then the focused item gets the key. Each call returns when the key has been handled. Qt's own
// shortcut table (QML `Shortcut`) is not consulted, so keys that must work from a controller are
// handled by the navigator.
namespace SyntheticKeys {
void press(QWindow *window, int key, Qt::KeyboardModifiers modifiers, bool autoRepeat = false);
void release(QWindow *window, int key, Qt::KeyboardModifiers modifiers);
}
