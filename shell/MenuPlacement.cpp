#include "shell/MenuPlacement.h"

#include <algorithm>

namespace MenuPlacement {

namespace {
qreal placeAlong(qreal pointer, qreal menu, qreal window)
{
    const qreal furthest = window - edgeMargin - menu;
    return std::max(std::min(pointer, furthest), std::min(edgeMargin, std::max(0.0, window - menu)));
}
}

QPointF placeInside(QPointF pointer, QSizeF menu, QSizeF window)
{
    return {placeAlong(pointer.x(), menu.width(), window.width()),
            placeAlong(pointer.y(), menu.height(), window.height())};
}

}
