#pragma once

#include <QString>
#include <QUrl>

// Percent-encoding of one URI component, UTF-8: letters, digits and - _ . ! ~ * ' ( ) stay,
// everything else is escaped (a space becomes %20, a slash %2F).
inline QString encodeUriComponent(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text, "!*'()"));
}
