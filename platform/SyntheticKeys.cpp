#include "platform/SyntheticKeys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QString>
#include <QWindow>

namespace {
// The text a keyboard gives with the key, as text fields expect it.
QString textOf(int key, Qt::KeyboardModifiers modifiers)
{
    if (modifiers & Qt::ControlModifier) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            return QString(QChar(key - Qt::Key_A + 1));
        return {};
    }
    switch (key) {
    case Qt::Key_Return: return QStringLiteral("\r");
    case Qt::Key_Escape: return QString(QChar(0x1b));
    default: return {};
    }
}

void deliver(QWindow *window, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, bool autoRepeat)
{
    if (!window)
        return;
    QKeyEvent event(type, key, modifiers, textOf(key, modifiers), autoRepeat);
    QCoreApplication::sendEvent(window, &event);
}
}

void SyntheticKeys::press(QWindow *window, int key, Qt::KeyboardModifiers modifiers, bool autoRepeat)
{
    deliver(window, QEvent::KeyPress, key, modifiers, autoRepeat);
}

void SyntheticKeys::release(QWindow *window, int key, Qt::KeyboardModifiers modifiers)
{
    deliver(window, QEvent::KeyRelease, key, modifiers, false);
}
