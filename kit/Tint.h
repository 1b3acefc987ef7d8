#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// "A colour at an opacity": the colour with its alpha replaced. In QML: Tint.of(theme.text, 0.2).
class Tint : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    Q_INVOKABLE static QColor of(const QColor &color, qreal opacity)
    {
        QColor result = color;
        result.setAlphaF(float(qBound(0.0, opacity, 1.0)));
        return result;
    }
};
