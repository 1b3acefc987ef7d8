#include "model/Enums.h"

#include <QMetaEnum>

namespace {
template <typename E>
QString textOf(E value, const char *typeName)
{
    const QMetaEnum meta = QMetaEnum::fromType<E>();
    return QLatin1String(typeName) + QLatin1Char('.') + QLatin1String(meta.valueToKey(int(value)));
}
}

QString enumText(GameType value) { return textOf(value, "GameType"); }
QString enumText(AppState value) { return textOf(value, "AppState"); }
QString enumText(ViewMode value) { return textOf(value, "ViewMode"); }
