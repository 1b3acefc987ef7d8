#pragma once

#include "platform/WindowControl.h"

#include <QStringList>

// Records the window operations; its states (maximised, ...) are set by the test.
class FakeWindowControl : public WindowControl
{
public:
    QStringList calls;
    bool fullScreen = false;
    bool maximized = false;
    bool minimized = false;
    bool visible = false;
    QRect geometry{0, 0, 800, 600};
    QSize minimumSize;
    QRect visibleArea{0, 0, 1920, 1080};

    void hideTitleBar() override { calls << QStringLiteral("hideTitleBar"); }
    bool isFullScreen() const override { return fullScreen; }
    void enterFullScreen() override { calls << QStringLiteral("enterFullScreen"); fullScreen = true; }
    void leaveFullScreen() override { calls << QStringLiteral("leaveFullScreen"); fullScreen = false; }
    bool isMaximized() const override { return maximized; }
    void maximize() override { calls << QStringLiteral("maximize"); maximized = true; }
    void unmaximize() override { calls << QStringLiteral("unmaximize"); maximized = false; }
    bool isMinimized() const override { return minimized; }
    void restore() override { calls << QStringLiteral("restore"); minimized = false; }
    void setSize(int w, int h) override { calls << QStringLiteral("setSize"); geometry.setSize({w, h}); }
    QRect bounds() const override { return geometry; }
    void setPosition(int x, int y) override { calls << QStringLiteral("setPosition"); geometry.moveTo(x, y); }
    void setMinimumSize(int w, int h) override { calls << QStringLiteral("setMinimumSize"); minimumSize = {w, h}; }
    void setBackgroundColor(int, int, int, int) override { calls << QStringLiteral("setBackgroundColor"); }
    void setSkipTaskbar(bool) override { calls << QStringLiteral("setSkipTaskbar"); }
    void show() override { calls << QStringLiteral("show"); visible = true; minimized = false; }
    void focus() override { calls << QStringLiteral("focus"); }
    void minimize() override { calls << QStringLiteral("minimize"); minimized = true; }
    void close() override { calls << QStringLiteral("close"); visible = false; }
    void startDragging() override { calls << QStringLiteral("startDragging"); }
    void startResizing(Qt::Edges) override { calls << QStringLiteral("startResizing"); }
    QRect visibleAreaUnderPointer() const override { return visibleArea; }
};
