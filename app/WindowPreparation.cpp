#include "WindowPreparation.h"

#include "WindowControl.h"

namespace WindowPreparation {

QPoint centredPosition(const QRect &visibleArea, const QSize &windowSize)
{
    return visibleArea.topLeft()
        + QPoint((visibleArea.width() - windowSize.width()) / 2, (visibleArea.height() - windowSize.height()) / 2);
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
    window.setSize(1280, 720);
    const QPoint topLeft = centredPosition(window.visibleAreaUnderPointer(), window.bounds().size());
    window.setPosition(topLeft.x(), topLeft.y());
    window.setMinimumSize(1000, 600);
    window.setBackgroundColor(0, 0, 0, 0);
    window.setSkipTaskbar(false);
    whenPrepared();
}

void showAndFocus(WindowControl &window)
{
    window.show();
    window.focus();
}

}
