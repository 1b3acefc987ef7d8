#include "platform/WindowBackground.h"

#include <QColor>
#include <QGuiApplication>
#include <QWindow>

#if defined(Q_OS_LINUX)
#include <xcb/xcb.h>
#endif

void WindowBackground::fillUntilDrawn(QWindow *window, const QColor &colour)
{
#if defined(Q_OS_LINUX)
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !window)
        return;
    // Opaque in the window's own pixel format (24-bit or 32-bit with alpha, both true colour).
    const uint32_t pixel = 0xff000000u | (colour.rgb() & 0x00ffffffu);
    xcb_change_window_attributes(x11->connection(), xcb_window_t(window->winId()), XCB_CW_BACK_PIXEL, &pixel);
    xcb_flush(x11->connection());
#else
    Q_UNUSED(window);
    Q_UNUSED(colour);
#endif
}
