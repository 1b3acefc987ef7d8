#pragma once

#include <QMetaEnum>
#include <QString>

// An enumeration value as "ViewMode.grid", "GameType.pc", ...
template <typename E>
QString enumText(E value)
{
    const QMetaEnum meta = QMetaEnum::fromType<E>();
    return QLatin1String(meta.enumName()) + QLatin1Char('.') + QLatin1String(meta.valueToKey(int(value)));
}
