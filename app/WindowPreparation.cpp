#include "app/WindowPreparation.h"

#include "platform/WindowControl.h"

#include <algorithm>

namespace WindowPreparation {

QPoint centredPosition(const QRect &visibleArea, const QSize &windowSize)
{
    const int spareWidth = std::max(0, visibleArea.width() - windowSize.width());
    const int spareHeight = std::max(0, visibleArea.height() - windowSize.height());
    return visibleArea.topLeft() + QPoint(spareWidth / 2, spareHeight / 2);
}

void run(WindowControl &window, const std::function<void()> &whenPrepared)
{
    window.hideTitleBar();
    if (window.isFullScreen())
        window.leaveFullScreen();
    if (window.isMaximized())
        window.unmaximize();
    if (window.isMinimized())
        window.restore();
    const QRect area = window.visibleAreaUnderPointer();
    const QSize fitting = area.size();
    // The minimum first: a window cannot be made smaller than its minimum.
    const QSize minimum = QSize(1000, 600).boundedTo(fitting);
    window.setMinimumSize(minimum.width(), minimum.height());
    const QSize size = QSize(1280, 720).boundedTo(fitting);
    window.setSize(size.width(), size.height());
    const QPoint topLeft = centredPosition(area, window.bounds().size());
    window.setPosition(topLeft.x(), topLeft.y());
    window.setBackgroundColor(0, 0, 0, 0);
    window.setSkipTaskbar(false);
    whenPrepared();
}

void showAndFocus(WindowControl &window, bool fullScreen)
{
    if (fullScreen)
        window.enterFullScreen();
    window.show();
    window.focus();
}

}
