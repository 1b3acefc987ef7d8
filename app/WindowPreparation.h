#pragma once

#include <QRect>
#include <functional>

class WindowControl;

// Brings the main window into its start-up shape before it is shown: frameless, normal (not full
// screen, maximised or minimised), 1280 x 720 centred on the visible area of the display under the
// pointer, at least 1000 x 600, transparent behind the drawn content, with a taskbar button.
namespace WindowPreparation {
void run(WindowControl &window, const std::function<void()> &whenPrepared);
// Top-left corner that centres a window of the size in the area.
QPoint centredPosition(const QRect &visibleArea, const QSize &windowSize);
// Shows and focuses the window: the completion step of main().
void showAndFocus(WindowControl &window);
}
