#pragma once

class QColor;
class QWindow;

// Until its first frame is drawn, a window shows what the window system fills it with: black on
// X11, unless told otherwise. Told the theme's background, the window comes up in its own colour at
// once instead of black until the first frame.
namespace WindowBackground {
void fillUntilDrawn(QWindow *window, const QColor &colour);
}
