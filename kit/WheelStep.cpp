/*
 * Turns a wheel's angle delta into a clamped scroll position: with rows 100 high, a delta of -120
 * adds 150.
 */
#include "kit/WheelStep.h"

#include <algorithm>

qreal WheelStep::target(qreal from, int angleDelta, qreal minimum, qreal maximum) const
{
    const qreal notches = qreal(angleDelta) / notchDelta;
    const qreal step = m_rowHeight * std::max<qreal>(1, rowsPerNotch);
    // std::clamp needs its low bound no greater than its high one, so a maximum below minimum
    // narrows the range to minimum.
    return std::clamp(from - notches * step, minimum, std::max(minimum, maximum));
}
