#pragma once

#include <QRect>
#include <functional>

class WindowControl;

// Brings the main window into its start-up shape before it is shown: frameless, normal (not full
// screen, maximised or minimised), 1280 x 720 centred on the visible area of the display under the
// pointer, at least 1000 x 600, transparent behind the drawn content, with a taskbar button. On a
// display whose visible area is smaller, the window and its minimum shrink to that area, so that
// every part of the window stays on screen.
namespace WindowPreparation {
void run(WindowControl &window, const std::function<void()> &whenPrepared);
// Top-left corner that centres a window of the size in the area; a window larger than the area
// starts at the area's top-left corner.
QPoint centredPosition(const QRect &visibleArea, const QSize &windowSize);
// Shows and focuses the window, full screen when asked: the completion step of main().
void showAndFocus(WindowControl &window, bool fullScreen = false);
}
