/*
 * Checks the colour arithmetic and the picker built on it, using plain numbers in place of a drawn
 * control. The conversions between HSV and ARGB are tested first, then each way of changing the
 * colour: typed hex text, positions on the hue bar and the square, and arrow steps. The picker
 * tests begin with setInitial(), make a change and compare the colour, the hex text or the reports
 * sent through changed(). Drags and steps rewrite the hex text, while typing leaves it just as the
 * user typed it.
 */
#include "themes/HsvPicker.h"
#include "TestRegistry.h"

#include <QSignalSpy>
#include <QTest>

namespace {
constexpr double squareWidth = 320;
// Widths are passed to the picker with each position. The square's height is not, and the rows for
// the square expect its bottom edge at 150.
constexpr double barWidth = 320;

// Pads to eight hex digits, so a failed comparison shows readable colours with their alpha in
// front, such as 0x33ff0000.
QString argbText(quint32 argb)
{
    return QStringLiteral("0x%1").arg(argb, 8, 16, QLatin1Char('0'));
}

// Reads the colour carried by the latest signal. The spy must hold at least one, as last() may not
// be called on an empty list.
quint32 lastReported(const QSignalSpy &spy)
{
    return spy.last().at(0).value<QColor>().rgba();
}
}

class HsvPickerTest : public QObject
{
    Q_OBJECT

private slots:
    void hsvToArgbRoundsEachChannelToNearest_data()
    {
        QTest::addColumn<double>("hue");
        QTest::addColumn<double>("saturation");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("alpha");
        QTest::addColumn<quint32>("argb");
        QTest::newRow("red at 0") << 0.0 << 1.0 << 1.0 << 1.0 << 0xFFFF0000u;
        QTest::newRow("red at 360") << 360.0 << 1.0 << 1.0 << 1.0 << 0xFFFF0000u;
        // Blue would be about 0.0017 of full here, or 0.43 of 255, and rounds to 0, so the result
        // is pure red.
        QTest::newRow("just below 360") << 359.9 << 1.0 << 1.0 << 1.0 << 0xFFFF0000u;
        QTest::newRow("yellow") << 60.0 << 1.0 << 1.0 << 1.0 << 0xFFFFFF00u;
        QTest::newRow("green") << 120.0 << 1.0 << 1.0 << 1.0 << 0xFF00FF00u;
        QTest::newRow("blue") << 240.0 << 1.0 << 1.0 << 1.0 << 0xFF0000FFu;
        // 45 degrees is three quarters of the way from red to yellow: 0.75 * 255 = 191.25, which
        // gives 191 or 0xBF.
        QTest::newRow("191.25 rounds down") << 45.0 << 1.0 << 1.0 << 1.0 << 0xFFFFBF00u;
        // The largest channel is 2/3 * 255 = 170 (0xAA). The other two are 2/3 * (1 - 1/3) * 255 =
        // 113.33, which gives 113 (0x71).
        QTest::newRow("113.33 rounds down, 170 exact") << 0.0 << 1.0 / 3 << 2.0 / 3 << 1.0 << 0xFFAA7171u;
        // Green is 0.31 * 255 = 79.05, giving 79. Red is 36.89 and blue 15.81, giving 37 and 16,
        // where cutting off the fraction would give 36 and 15.
        QTest::newRow("36.89 and 15.81 round up") << 100.0 << 0.8 << 0.31 << 1.0 << 0xFF254F10u;
        QTest::newRow("no saturation is grey") << 200.0 << 0.0 << 0.2 << 1.0 << 0xFF333333u;
        QTest::newRow("no value is black") << 200.0 << 0.7 << 0.0 << 1.0 << 0xFF000000u;
        QTest::newRow("alpha rounds too") << 0.0 << 1.0 << 1.0 << 0.2 << 0x33FF0000u;
    }
    void hsvToArgbRoundsEachChannelToNearest()
    {
        QFETCH(double, hue);
        QFETCH(double, saturation);
        QFETCH(double, value);
        QFETCH(double, alpha);
        QFETCH(quint32, argb);
        QCOMPARE(argbText(HsvColor{hue, saturation, value, alpha}.toArgb()), argbText(argb));
    }

    void argbToHsv_data()
    {
        QTest::addColumn<quint32>("argb");
        QTest::addColumn<double>("hue");
        QTest::addColumn<double>("saturation");
        QTest::addColumn<double>("value");
        QTest::newRow("cyan accent") << 0xFF00E5FFu << 186.11764705882354 << 1.0 << 1.0;
        QTest::newRow("grey has hue 0") << 0xFF808080u << 0.0 << 0.0 << 128.0 / 255;
        QTest::newRow("white") << 0xFFFFFFFFu << 0.0 << 0.0 << 1.0;
        QTest::newRow("black") << 0xFF000000u << 0.0 << 0.0 << 0.0;
        // With red largest and blue above green the raw angle is negative: 60 * (0 - 128) / 255 =
        // -30.12. Adding 360 brings it into range as 329.88.
        QTest::newRow("red maximum, blue above green") << 0xFFFF0080u << 329.88235294117646 << 1.0 << 1.0;
        // The channels are 18, 52 and 86, so the spread is 68. Hue is 60 * (4 + (18 - 52) / 68) =
        // 210 and saturation is 68 / 86.
        QTest::newRow("navy") << 0xFF123456u << 210.0 << 68.0 / 86 << 86.0 / 255;
    }
    void argbToHsv()
    {
        QFETCH(quint32, argb);
        QFETCH(double, hue);
        QFETCH(double, saturation);
        QFETCH(double, value);
        const HsvColor hsv = HsvColor::fromArgb(argb);
        QVERIFY2(qAbs(hsv.hue - hue) < 1e-9, qPrintable(QString::number(hsv.hue)));
        QVERIFY(qAbs(hsv.saturation - saturation) < 1e-9);
        QVERIFY(qAbs(hsv.value - value) < 1e-9);
        // Converting back has to give the very same bits, so a colour that is only opened and read
        // does not drift.
        QCOMPARE(hsv.toArgb(), argb);
    }

    void hexIsUpperCaseRgbWithoutAlpha()
    {
        QCOMPARE(HsvPicker::hex(QColor::fromRgba(0xFF00E5FF)), QStringLiteral("#00E5FF"));
        // The alpha 0x0A is left out, and the leading zero of the red channel 0x0B is kept.
        QCOMPARE(HsvPicker::hex(QColor::fromRgba(0x0A0B0C0D)), QStringLiteral("#0B0C0D"));
    }

    void startsOnInitialColourWithItsHex()
    {
        HsvPicker picker;
        picker.setInitial(QColor::fromRgba(0x8000E5FF));
        QCOMPARE(picker.color().rgba(), 0x8000E5FFu);
        QCOMPARE(picker.hexText(), QStringLiteral("#00E5FF"));
    }

    // Typing goes through editHex on every change; Enter calls applyHex.
    void typingInTheHexField_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<quint32>("expected");
        QTest::addColumn<int>("reports");
        QTest::newRow("lower case applies") << "#00e5ff" << 0xFF00E5FFu << 1;
        QTest::newRow("without #") << "00e5ff" << 0xFF00E5FFu << 1;
        // Every # is ignored wherever it stands, so the colour is complete only with the last f
        // and is reported once.
        QTest::newRow("several #") << "#00#e5#ff" << 0xFF00E5FFu << 1;
        QTest::newRow("five digits") << "#00e5f" << 0xFF123456u << 0;
        // The sixth digit reports the colour. The seventh makes the text invalid, which neither
        // reports anything nor takes the colour back.
        QTest::newRow("a seventh keeps the sixth's colour") << "#00e5ff0" << 0xFF00E5FFu << 1;
        QTest::newRow("a G") << "#00e5fG" << 0xFF123456u << 0;
        // Six characters long, as is the row with the space inside, so counting characters is not
        // enough: each one has to be a hex digit.
        QTest::newRow("a sign") << "+00e5f" << 0xFF123456u << 0;
        QTest::newRow("spaces around wait for Enter") << "  #00ff00  " << 0xFF123456u << 0;
        QTest::newRow("space inside") << "00 5ff" << 0xFF123456u << 0;
    }
    void typingInTheHexField()
    {
        QFETCH(QString, typed);
        QFETCH(quint32, expected);
        QFETCH(int, reports);
        HsvPicker picker;
        picker.setInitial(QColor::fromRgba(0xFF123456));
        QSignalSpy changed(&picker, &HsvPicker::changed);
        // Passes every prefix in turn, as typing would, so the report count covers the half-typed
        // texts as well.
        for (int length = 1; length <= typed.size(); ++length)
            picker.editHex(typed.left(length));
        QCOMPARE(argbText(picker.color().rgba()), argbText(expected));
        QCOMPARE(changed.count(), reports);
        if (reports)
            QCOMPARE(lastReported(changed), expected);
        // What Select gives back: the initial colour itself until a colour was reported.
        QCOMPARE(argbText(picker.picked().rgba()), argbText(expected));
        QCOMPARE(picker.hexText(), typed);
    }

    void enterAppliesTrimmedTextAndKeepsIt()
    {
        HsvPicker picker;
        picker.setInitial(QColor::fromRgba(0xFF123456));
        QSignalSpy changed(&picker, &HsvPicker::changed);
        const QString typed = QStringLiteral("  #00ff00  ");
        picker.editHex(typed);
        // editHex() does not trim and so has reported nothing yet; the single report expected
        // below comes from this call.
        picker.applyHex(typed);
        QCOMPARE(picker.color().rgba(), 0xFF00FF00u);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(picker.hexText(), typed);
    }

    void hueBarEndsAreRedAndClamped_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("hue");
        QTest::newRow("left end") << 0.0 << 0.0;
        // The right end stays at 360 and is not folded to 0, although both give the same red.
        QTest::newRow("right end") << barWidth << 360.0;
        QTest::newRow("beyond left") << -80.0 << 0.0;
        QTest::newRow("beyond right") << barWidth + 80 << 360.0;
        // This equals the starting hue of 120, and the test still expects one report: a drag
        // reports even when the colour stays the same.
        QTest::newRow("a third") << barWidth / 3 << 120.0;
    }
    void hueBarEndsAreRedAndClamped()
    {
        QFETCH(double, x);
        QFETCH(double, hue);
        HsvPicker picker;
        picker.setInitial(QColor::fromRgba(0xFF00FF00));
        QSignalSpy changed(&picker, &HsvPicker::changed);
        picker.updateHue(x, barWidth);
        QCOMPARE(picker.hue(), hue);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(lastReported(changed), picker.color().rgba());
        if (hue == 0 || hue == 360)
            QCOMPARE(picker.color().rgba(), 0xFFFF0000u);
        QCOMPARE(picker.hexText(), HsvPicker::hex(picker.color()));
    }

    void squareSetsSaturationAndValue_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<quint32>("argb");
        QTest::newRow("top right is the pure hue") << squareWidth << 0.0 << 0xFF0000FFu;
        QTest::newRow("top left is white") << 0.0 << 0.0 << 0xFFFFFFFFu;
        QTest::newRow("bottom edge is black") << squareWidth / 2 << 150.0 << 0xFF000000u;
        QTest::newRow("beyond the corner clamps") << squareWidth + 50 << -40.0 << 0xFF0000FFu;
        QTest::newRow("below the square is black") << -10.0 << 400.0 << 0xFF000000u;
        // Value is 1 - 75 / 150 = 0.5, and 0.5 * 255 = 127.5 rounds to 128 or 0x80.
        QTest::newRow("value measured against 150") << squareWidth << 75.0 << 0xFF000080u;
    }
    void squareSetsSaturationAndValue()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(quint32, argb);
        HsvPicker picker;
        picker.setInitial(QColor::fromRgba(0xFF3030A0));  // hue 240
        QSignalSpy changed(&picker, &HsvPicker::changed);
        picker.updateSV(x, y, squareWidth);
        QCOMPARE(argbText(picker.color().rgba()), argbText(argb));
        // Holds for the white and black rows too. Reading the hue back from such a colour would
        // give 0, so the picker has to keep its own.
        QCOMPARE(picker.hue(), 240.0);
        QCOMPARE(lastReported(changed), argb);
        QCOMPARE(picker.hexText(), HsvPicker::hex(picker.color()));
    }

    // The arrow keys step the hue by 5 degrees and saturation and value by 5 %, clamped at the ends.
    void arrowStepsAreClamped_data()
    {
        QTest::addColumn<int>("hueSteps");
        QTest::addColumn<int>("saturationSteps");
        QTest::addColumn<int>("valueSteps");
        QTest::addColumn<double>("hue");
        QTest::addColumn<double>("saturation");
        QTest::addColumn<double>("value");
        QTest::newRow("hue up") << 1 << 0 << 0 << 125.0 << 1.0 << 1.0;
        // 120 - 30 * 5 = -30 stops at 0, and in the next row 120 + 60 * 5 = 420 stops at 360. The
        // hue does not wrap round.
        QTest::newRow("hue below red") << -30 << 0 << 0 << 0.0 << 1.0 << 1.0;
        QTest::newRow("hue past red") << 60 << 0 << 0 << 360.0 << 1.0 << 1.0;
        QTest::newRow("paler and darker") << 0 << -2 << -3 << 120.0 << 0.9 << 0.85;
        QTest::newRow("beyond white and black") << 0 << -40 << -40 << 120.0 << 0.0 << 0.0;
        // Saturation and value are already full, so nothing moves, yet one report is still
        // expected.
        QTest::newRow("beyond full") << 0 << 3 << 3 << 120.0 << 1.0 << 1.0;
    }
    void arrowStepsAreClamped()
    {
        QFETCH(int, hueSteps);
        QFETCH(int, saturationSteps);
        QFETCH(int, valueSteps);
        QFETCH(double, hue);
        QFETCH(double, saturation);
        QFETCH(double, value);
        HsvPicker picker;
        picker.setInitial(QColor::fromRgba(0xFF00FF00));  // hue 120, full saturation and value
        QSignalSpy changed(&picker, &HsvPicker::changed);
        if (hueSteps != 0)
            picker.stepHue(hueSteps);
        else
            picker.stepSV(saturationSteps, valueSteps);
        // Both sides are raised by 1 because qFuzzyCompare() compares relative to size and does
        // not work when one value is 0.
        QVERIFY(qFuzzyCompare(1 + picker.hue(), 1 + hue));
        QVERIFY(qFuzzyCompare(1 + picker.saturation(), 1 + saturation));
        QVERIFY(qFuzzyCompare(1 + picker.value(), 1 + value));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(lastReported(changed), picker.color().rgba());
        QCOMPARE(picker.hexText(), HsvPicker::hex(picker.color()));
    }

    void greyTypedMovesHueToTheLeftEnd()
    {
        HsvPicker picker;
        picker.setInitial(QColor::fromRgba(0xFF00E5FF));
        picker.editHex(QStringLiteral("#777777"));
        // Grey has no hue of its own, so typing one replaces the earlier hue with 0, unlike a drag
        // in the square.
        QCOMPARE(picker.hue(), 0.0);
        QCOMPARE(picker.saturation(), 0.0);
    }

    void dragsKeepAlphaAndHexMakesOpaque()
    {
        HsvPicker picker;
        picker.setInitial(QColor::fromRgba(0x4000E5FF));
        QSignalSpy changed(&picker, &HsvPicker::changed);
        picker.updateHue(barWidth / 2, barWidth);
        picker.updateSV(squareWidth / 2, 30, squareWidth);
        QCOMPARE(lastReported(changed) >> 24, 0x40u);
        // Six digits carry no alpha, so the typed colour is opaque and replaces the 0x40 kept so
        // far. The drag after it then keeps 0xFF.
        picker.editHex(QStringLiteral("#FF8800"));
        QCOMPARE(lastReported(changed), 0xFFFF8800u);
        picker.updateHue(0, barWidth);
        QCOMPARE(lastReported(changed) >> 24, 0xFFu);
    }
};

QUELO_TEST(HsvPickerTest)
#include "HsvPickerTest.moc"
