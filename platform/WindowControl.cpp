#include "platform/WindowControl.h"

#include <QColor>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace {
WindowControl *currentControl = nullptr;
}

WindowControl *WindowControl::current()
{
    return currentControl;
}

void WindowControl::setCurrent(WindowControl *control)
{
    currentControl = control;
}

void QtWindowControl::hideTitleBar()
{
    m_window->setFlags(m_window->flags() | Qt::FramelessWindowHint | Qt::Window);
}

bool QtWindowControl::isFullScreen() const { return m_window->windowStates() & Qt::WindowFullScreen; }
void QtWindowControl::enterFullScreen() { m_window->setWindowStates(m_window->windowStates() | Qt::WindowFullScreen); }
void QtWindowControl::leaveFullScreen() { m_window->setWindowStates(m_window->windowStates() & ~Qt::WindowFullScreen); }
bool QtWindowControl::isMaximized() const { return m_window->windowStates() & Qt::WindowMaximized; }
void QtWindowControl::maximize() { m_window->showMaximized(); }
void QtWindowControl::unmaximize() { m_window->setWindowStates(m_window->windowStates() & ~Qt::WindowMaximized); }
bool QtWindowControl::isMinimized() const { return m_window->windowStates() & Qt::WindowMinimized; }
void QtWindowControl::restore() { m_window->setWindowStates(m_window->windowStates() & ~Qt::WindowMinimized); }
void QtWindowControl::setSize(int width, int height) { m_window->resize(width, height); }
QRect QtWindowControl::bounds() const { return m_window->geometry(); }
void QtWindowControl::setPosition(int x, int y) { m_window->setPosition(x, y); }
void QtWindowControl::setMinimumSize(int width, int height) { m_window->setMinimumSize(QSize(width, height)); }

void QtWindowControl::setBackgroundColor(int alpha, int red, int green, int blue)
{
    m_window->setProperty("color", QColor(red, green, blue, alpha));
}

void QtWindowControl::setSkipTaskbar(bool skip)
{
    m_window->setFlag(Qt::Tool, skip);
}

void QtWindowControl::show()
{
    if (isMinimized())
        restore();
    m_window->show();
    m_window->requestActivate();
}

void QtWindowControl::focus() { m_window->requestActivate(); }
void QtWindowControl::minimize() { m_window->showMinimized(); }
void QtWindowControl::close() { m_window->close(); }

void QtWindowControl::startDragging()
{
    if (!isFullScreen())
        m_window->startSystemMove();
}

void QtWindowControl::startResizing(Qt::Edges edges)
{
    if (!isFullScreen() && !isMaximized())
        m_window->startSystemResize(edges);
}

QRect QtWindowControl::visibleAreaUnderPointer() const
{
    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QRect(0, 0, 1280, 720);
    const QRect area = screen->availableGeometry();
    return area.isEmpty() ? QRect(QPoint(0, 0), screen->size()) : area;
}

void WindowActions::minimize()
{
    if (auto *control = WindowControl::current())
        control->minimize();
}

void WindowActions::toggleMaximize()
{
    auto *control = WindowControl::current();
    if (!control)
        return;
    if (control->isMaximized())
        control->unmaximize();
    else
        control->maximize();
}

void WindowActions::setFullScreen(bool on)
{
    auto *control = WindowControl::current();
    if (!control || control->isFullScreen() == on)
        return;
    if (on)
        control->enterFullScreen();
    else
        control->leaveFullScreen();
}

void WindowActions::close()
{
    if (auto *control = WindowControl::current())
        control->close();
}

void WindowActions::startMove()
{
    if (auto *control = WindowControl::current())
        control->startDragging();
}

void WindowActions::startResize(int edges)
{
    if (auto *control = WindowControl::current())
        control->startResizing(Qt::Edges(edges));
}
