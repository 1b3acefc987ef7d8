#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QtQml/qqmlregistration.h>

class QWindow;

// Everything the program does to its one native window. The Qt implementation works on a QWindow;
// tests install a double that records the calls.
class WindowControl
{
public:
    virtual ~WindowControl() = default;

    virtual void hideTitleBar() = 0;
    virtual bool isFullScreen() const = 0;
    virtual void enterFullScreen() = 0;
    virtual void leaveFullScreen() = 0;
    virtual bool isMaximized() const = 0;
    virtual void maximize() = 0;
    virtual void unmaximize() = 0;
    virtual bool isMinimized() const = 0;
    virtual void restore() = 0;
    virtual void setSize(int width, int height) = 0;
    virtual QRect bounds() const = 0;
    virtual void setPosition(int x, int y) = 0;
    virtual void setMinimumSize(int width, int height) = 0;
    virtual void setBackgroundColor(int alpha, int red, int green, int blue) = 0;
    virtual void setSkipTaskbar(bool skip) = 0;
    virtual void show() = 0;
    virtual void focus() = 0;
    virtual void minimize() = 0;
    virtual void close() = 0;
    virtual void startDragging() = 0;
    virtual void startResizing(Qt::Edges edges) = 0;
    // The visible area (work area) of the display under the pointer, else of the primary display;
    // a display without a visible area reports its full size at 0, 0.
    virtual QRect visibleAreaUnderPointer() const = 0;

    static WindowControl *current();
    static void setCurrent(WindowControl *control);
};

// WindowControl over a real QWindow.
class QtWindowControl : public WindowControl
{
public:
    explicit QtWindowControl(QWindow *window) : m_window(window) {}

    void hideTitleBar() override;
    bool isFullScreen() const override;
    void enterFullScreen() override;
    void leaveFullScreen() override;
    bool isMaximized() const override;
    void maximize() override;
    void unmaximize() override;
    bool isMinimized() const override;
    void restore() override;
    void setSize(int width, int height) override;
    QRect bounds() const override;
    void setPosition(int x, int y) override;
    void setMinimumSize(int width, int height) override;
    void setBackgroundColor(int alpha, int red, int green, int blue) override;
    void setSkipTaskbar(bool skip) override;
    void show() override;
    void focus() override;
    void minimize() override;
    void close() override;
    void startDragging() override;
    void startResizing(Qt::Edges edges) override;
    QRect visibleAreaUnderPointer() const override;

private:
    QWindow *m_window;
};

// The window operations offered to the screens: the top bar's buttons and drag area, the window
// edges and "Quit Quelo".
class WindowActions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    Q_INVOKABLE void minimize();
    Q_INVOKABLE void toggleMaximize();
    void setFullScreen(bool on);
    Q_INVOKABLE void close();
    Q_INVOKABLE void startMove();  // does nothing in full screen
    Q_INVOKABLE void startResize(int edges);
};
