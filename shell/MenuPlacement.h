#pragma once

#include <QPointF>
#include <QSizeF>

namespace MenuPlacement {
// Free space kept between a pop-up menu and the window's edges.
inline constexpr qreal edgeMargin = 8;

// Top-left corner for a pop-up menu opened at the pointer: the menu starts at the pointer and is
// shifted left and up as far as needed to stay inside the window.
QPointF placeInside(QPointF pointer, QSizeF menu, QSizeF window);
}
