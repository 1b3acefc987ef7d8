#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

// The X display the tests run on, used as a person uses it: pointer and keyboard through xdotool
// (XTEST events, which reach a program exactly like those of a real mouse and keyboard), windows
// found by the process that owns them, and the screen read back as pixels.
namespace X11Desktop {
using WindowId = qulonglong;

// Mapped windows of a process, in the order the X server lists them.
QList<WindowId> windowsOf(qint64 pid);
QRect geometry(WindowId window);
// Gives the window the keyboard. A window manager would do this on a click or when a dialog opens;
// the test display has none.
void focus(WindowId window);
// The window that has the keyboard, or 0.
WindowId focusedWindow();
// The top-level windows from the bottom of the stack to its top.
QList<WindowId> stackingOrder();
// Asks the window manager to minimise the window; whether it is (its WM_STATE is Iconic).
void minimize(WindowId window);
bool isMinimized(WindowId window);
// A property of the root window as xprop prints it.
QString rootProperty(const QString &name);

void moveTo(QPoint screenPoint);
void click(QPoint screenPoint);
void type(const QString &text);
void key(const QString &keyName);  // xdotool key names: "Return", "ctrl+a"

QImage grab(const QRect &screenArea);
}
