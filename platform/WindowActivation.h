#pragma once

#include <QByteArray>

class QWindow;

// Gives the keyboard to a window that is already shown, on behalf of a start the user just made
// (another Quelo started from the menu hands over to this one). The launcher's start-up id
// (DESKTOP_STARTUP_ID on X11, XDG_ACTIVATION_TOKEN on Wayland) carries the moment of the user's
// click, without which a desktop may refuse to move the keyboard; on X11 it also ends the
// launcher's busy cursor for that start.
namespace WindowActivation {
// The start-up id this process was started with, if any.
QByteArray startupIdOfThisStart();
void activate(QWindow *window, const QByteArray &startupId);
}
