#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Material icon names to glyphs of the vendored icon fonts. Names ending in "_rounded" use the
// round font (their ligature is the name without the ending); every other name uses the filled font.
class IconFont : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static inline const QString filledFamily = QStringLiteral("Quelo Icons");
    static inline const QString roundFamily = QStringLiteral("Quelo Icons Round");

    Q_INVOKABLE static QString ligature(const QString &name);
    Q_INVOKABLE static QString family(const QString &name);
};
