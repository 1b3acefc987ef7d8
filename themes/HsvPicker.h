#pragma once

#include "themes/HsvColor.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The colour picker's state: one HSV colour moved by the saturation/value square, the hue bar and
// the hex field, which stay in step. Every new colour is reported with changed().
class HsvPicker : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor initial READ initial WRITE setInitial NOTIFY initialChanged)
    Q_PROPERTY(double hue READ hue NOTIFY hsvChanged)
    Q_PROPERTY(double saturation READ saturation NOTIFY hsvChanged)
    Q_PROPERTY(double value READ value NOTIFY hsvChanged)
    Q_PROPERTY(QColor color READ color NOTIFY hsvChanged)
    Q_PROPERTY(QColor pureHue READ pureHue NOTIFY hsvChanged)
    Q_PROPERTY(QString hexText READ hexText NOTIFY hexTextChanged)
    Q_PROPERTY(QColor picked READ picked NOTIFY changed)
    Q_PROPERTY(double squareHeight READ squareHeight CONSTANT)

public:
    // The saturation/value square is this high; its value axis is measured against it.
    static constexpr double valueAxisHeight = 150;

    explicit HsvPicker(QObject *parent = nullptr);

    QColor initial() const { return m_initial; }
    // Starts the picker on the colour, alpha included, and shows its hex.
    void setInitial(const QColor &color);

    double hue() const { return m_hsv.hue; }
    double saturation() const { return m_hsv.saturation; }
    double value() const { return m_hsv.value; }
    QColor color() const;
    QColor pureHue() const;
    QString hexText() const { return m_hexText; }
    // The last colour reported, or the initial one exactly while nothing changed.
    QColor picked() const { return m_picked; }
    double squareHeight() const { return valueAxisHeight; }

    // "#RRGGBB", upper case, alpha left out.
    Q_INVOKABLE static QString hex(const QColor &color);

    Q_INVOKABLE void updateHue(double x, double barWidth);
    Q_INVOKABLE void updateSV(double x, double y, double squareWidth);
    // The arrow keys: the hue moves `steps` of 5 degrees, saturation and value `steps` of 5 %.
    Q_INVOKABLE void stepHue(int steps);
    Q_INVOKABLE void stepSV(int saturationSteps, int valueSteps);
    // Six hex digits (after dropping "#" and trimming) set an opaque colour; anything else does nothing.
    // The field keeps the text as typed.
    Q_INVOKABLE void applyHex(const QString &text);
    // Every edit of the hex field: it follows the typing as soon as six symbols stand without "#".
    Q_INVOKABLE void editHex(const QString &text);

signals:
    void initialChanged();
    void hsvChanged();
    void hexTextChanged();
    void changed(const QColor &color);

private:
    void setHsv(const HsvColor &hsv);
    void setHexText(const QString &text);
    void emitColor(bool updateHex = true);

    QColor m_initial;
    QColor m_picked;
    HsvColor m_hsv;
    QString m_hexText;
};
