#include "themes/HsvPicker.h"

#include <algorithm>

namespace {
QString withoutHashes(QString text)
{
    return text.remove(QLatin1Char('#'));
}

bool isHexDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
        || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}
}

HsvPicker::HsvPicker(QObject *parent) : QObject(parent)
{
    setInitial(QColor(Qt::white));
}

void HsvPicker::setInitial(const QColor &color)
{
    m_initial = color;
    m_picked = color;
    setHsv(HsvColor::fromArgb(color.rgba()));
    setHexText(hex(color));
    emit initialChanged();
}

QColor HsvPicker::color() const
{
    return QColor::fromRgba(m_hsv.toArgb());
}

QColor HsvPicker::pureHue() const
{
    return QColor::fromRgba(HsvColor{m_hsv.hue, 1, 1, 1}.toArgb());
}

QString HsvPicker::hex(const QColor &color)
{
    return QStringLiteral("#%1").arg(color.rgb() & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
}

void HsvPicker::updateHue(double x, double barWidth)
{
    HsvColor next = m_hsv;
    next.hue = std::clamp(x / barWidth * 360.0, 0.0, 360.0);
    setHsv(next);
    emitColor();
}

void HsvPicker::updateSV(double x, double y, double squareWidth)
{
    HsvColor next = m_hsv;
    next.saturation = std::clamp(x / squareWidth, 0.0, 1.0);
    next.value = std::clamp(1.0 - y / valueAxisHeight, 0.0, 1.0);
    setHsv(next);
    emitColor();
}

void HsvPicker::stepHue(int steps)
{
    HsvColor next = m_hsv;
    next.hue = std::clamp(next.hue + steps * 5.0, 0.0, 360.0);
    setHsv(next);
    emitColor();
}

void HsvPicker::stepSV(int saturationSteps, int valueSteps)
{
    HsvColor next = m_hsv;
    next.saturation = std::clamp(next.saturation + saturationSteps * 0.05, 0.0, 1.0);
    next.value = std::clamp(next.value + valueSteps * 0.05, 0.0, 1.0);
    setHsv(next);
    emitColor();
}

void HsvPicker::applyHex(const QString &text)
{
    const QString digits = withoutHashes(text).trimmed();
    if (digits.size() != 6 || !std::all_of(digits.begin(), digits.end(), isHexDigit))
        return;
    setHsv(HsvColor::fromArgb(0xFF000000u | digits.toUInt(nullptr, 16)));
    emitColor(false);
}

void HsvPicker::editHex(const QString &text)
{
    setHexText(text);
    if (withoutHashes(text).size() == 6)
        applyHex(text);
}

void HsvPicker::setHsv(const HsvColor &hsv)
{
    if (hsv == m_hsv)
        return;
    m_hsv = hsv;
    emit hsvChanged();
}

void HsvPicker::setHexText(const QString &text)
{
    if (text == m_hexText)
        return;
    m_hexText = text;
    emit hexTextChanged();
}

void HsvPicker::emitColor(bool updateHex)
{
    const QColor current = color();
    m_picked = current;
    emit changed(current);
    if (updateHex)
        setHexText(hex(current));
}
