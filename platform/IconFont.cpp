#include "platform/IconFont.h"

namespace {
const QString roundSuffix = QStringLiteral("_rounded");
}

QString IconFont::ligature(const QString &name)
{
    return name.endsWith(roundSuffix) ? name.chopped(roundSuffix.size()) : name;
}

QString IconFont::family(const QString &name)
{
    return name.endsWith(roundSuffix) ? roundFamily : filledFamily;
}
