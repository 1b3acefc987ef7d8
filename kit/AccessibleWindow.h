#pragma once

class QQuickItem;
class QQuickWindow;

// The window as screen readers see it. It is what Qt Quick shows them (the window's elements:
// controls, texts, dialogs), except while a layer holds the keys (a dialog, a game's details, the
// control centre, a menu): then the layer's elements alone are the window's, so nothing behind the
// layer is read as showing or can be reached, until the layer closes. Qt Quick offers no way to say
// that an element is modal, so the window's element is Quelo's own.
namespace AccessibleWindow {

// Makes Quelo's element the one of every Qt Quick window shown from now on (once is enough).
void install();

// While `area` is set, the window's elements are those in it (the item itself, or inside it) or
// around it; nullptr gives back the whole window. Screen readers hear that the window's children changed.
void setModalArea(QQuickWindow *window, QQuickItem *area);

// The area set for the window, if its element is Quelo's.
QQuickItem *modalArea(QQuickWindow *window);

}
