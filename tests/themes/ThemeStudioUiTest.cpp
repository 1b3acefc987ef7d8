#include "model/BuiltInThemes.h"
#include "platform/Clipboard.h"
#include "kit/FocusNavigator.h"
#include "shell/QueloShellState.h"
#include "TestEnvironment.h"
#include "TestRegistry.h"
#include "themes/ThemeCode.h"
#include "themes/ThemeStudioState.h"
#include "ThemeUi.h"

#include <QTest>

using namespace ThemeUi;

class ThemeStudioUiTest : public QObject
{
    Q_OBJECT

    static ThemeStudioState *studioState(UiHarness &ui)
    {
        return qobject_cast<ThemeStudioState *>(ui.find(QStringLiteral("themeStudioState")));
    }

    static quint32 swatchColour(UiHarness &ui, int swatch)
    {
        return studioState(ui)->swatchColors().at(swatch).value<QColor>().rgba();
    }

private slots:
    void init()
    {
        TestEnvironment::freshStore();
        seed();
    }

    void blankNameSavesAsMyThemeAndDarkSwitchesMode()
    {
        UiHarness ui;
        QVERIFY(openStudio(ui));
        QCOMPARE(ui.property(QStringLiteral("previewName"), "text").toString(), QStringLiteral("Preview"));
        QVERIFY(ui.click(QStringLiteral("themeNameField")));
        ui.type(QStringLiteral("   "));
        QTRY_COMPARE(ui.property(QStringLiteral("previewName"), "text").toString(), QStringLiteral("   "));
        QVERIFY(!studioState(ui)->isDark());
        QVERIFY(ui.click(QStringLiteral("modeDark")));
        QVERIFY(studioState(ui)->isDark());

        QVERIFY(ui.click(QStringLiteral("themeStudioConfirm")));
        QVERIFY(waitOpen(ui, QStringLiteral("themeStudio"), false));
        QueloTheme *saved = currentTheme(ui);
        QCOMPARE(saved->name(), QStringLiteral("My Theme"));
        QVERIFY(saved->isDark());
        QVERIFY(themeState(ui)->property("isDarkMode").toBool());
        QCOMPARE(DataService::themes()->count(), 5);
        QCOMPARE(saved->colors().bg, BuiltInThemes::lightThemes().at(0)->colors().bg);
    }

    void studioOpenedOnBuiltInDarkThemeStartsDark()
    {
        DataService::settings()->setDarkMode(true);
        UiHarness ui;
        QVERIFY(openStudio(ui));
        QVERIFY(studioState(ui)->isDark());
        QCOMPARE(studioState(ui)->bg(), BuiltInThemes::darkThemes().at(0)->bg());
    }

    void pickerGivesTypedColourOnSelectAndNothingOtherwise()
    {
        UiHarness ui;
        QVERIFY(openStudio(ui));
        const quint32 accentBefore = swatchColour(ui, ThemeStudioState::accentSwatch);

        // Escape: nothing.
        QVERIFY(ui.click(QStringLiteral("swatch2")));
        QVERIFY(waitOpen(ui, QStringLiteral("pickColorDialog")));
        QVERIFY(ui.click(QStringLiteral("hexField")));
        QTest::keyClick(ui.window(), Qt::Key_A, Qt::ControlModifier);
        ui.type(QStringLiteral("#00e5ff"));
        QCOMPARE(ui.property(QStringLiteral("pickedSwatch"), "color").value<QColor>().rgba(), 0xFF00E5FFu);
        QCOMPARE(ui.property(QStringLiteral("hexField"), "text").toString(), QStringLiteral("#00e5ff"));
        ui.key(Qt::Key_Escape);
        QVERIFY(waitOpen(ui, QStringLiteral("pickColorDialog"), false));
        QCOMPARE(swatchColour(ui, ThemeStudioState::accentSwatch), accentBefore);
        QVERIFY(isOpen(ui, QStringLiteral("themeStudio")));

        // Typed lower case, then Select: that colour, the text as typed.
        QVERIFY(UiHarness::waitFor([&] { return ui.click(QStringLiteral("swatch2")); }));
        QVERIFY(waitOpen(ui, QStringLiteral("pickColorDialog")));
        QVERIFY(ui.click(QStringLiteral("hexField")));
        QTest::keyClick(ui.window(), Qt::Key_A, Qt::ControlModifier);
        ui.type(QStringLiteral("#00e5ff"));
        QVERIFY(ui.click(QStringLiteral("pickColorDialogConfirm")));
        QVERIFY(waitOpen(ui, QStringLiteral("pickColorDialog"), false));
        QCOMPARE(swatchColour(ui, ThemeStudioState::accentSwatch), 0xFF00E5FFu);
    }

    void squareAndBarFollowThePointer()
    {
        UiHarness ui;
        QVERIFY(openStudio(ui));
        QVERIFY(ui.click(QStringLiteral("swatch4")));  // Orb 1, 0xFF00A8FF
        QVERIFY(waitOpen(ui, QStringLiteral("pickColorDialog")));
        QQuickItem *square = ui.item(QStringLiteral("svSquare"));
        QQuickItem *bar = ui.item(QStringLiteral("hueBar"));
        QCOMPARE(square->height(), 150.0);

        // A drag that leaves the square on its top right keeps going: saturation 1, value 1.
        const QPoint inside = square->mapToScene(QPointF(20, 100)).toPoint();
        QTest::mousePress(ui.window(), Qt::LeftButton, {}, inside);
        QTest::mouseMove(ui.window(), square->mapToScene(QPointF(square->width() + 40, -30)).toPoint());
        QTest::mouseRelease(ui.window(), Qt::LeftButton, {}, square->mapToScene(QPointF(square->width() + 40, -30)).toPoint());
        const QString pureHex = ui.property(QStringLiteral("hexField"), "text").toString();
        QCOMPARE(pureHex, QStringLiteral("#00A8FF"));

        // The bar's right end, and beyond it: red.
        ui.clickAt(bar->mapToScene(QPointF(bar->width() - 0.5, 8)));
        QTest::mousePress(ui.window(), Qt::LeftButton, {}, bar->mapToScene(QPointF(10, 8)).toPoint());
        QTest::mouseMove(ui.window(), bar->mapToScene(QPointF(bar->width() + 60, 8)).toPoint());
        QTest::mouseRelease(ui.window(), Qt::LeftButton, {}, bar->mapToScene(QPointF(bar->width() + 60, 8)).toPoint());
        QCOMPARE(ui.property(QStringLiteral("hexField"), "text").toString(), QStringLiteral("#FF0000"));
        QQuickItem *thumb = ui.item(QStringLiteral("hueThumb"));
        QCOMPARE(thumb->x() + thumb->width() / 2, bar->width());

        // Down to the bottom edge and past it: black whatever the hue.
        QTest::mousePress(ui.window(), Qt::LeftButton, {}, square->mapToScene(QPointF(60, 60)).toPoint());
        QTest::mouseMove(ui.window(), square->mapToScene(QPointF(60, 150)).toPoint());
        QTest::mouseRelease(ui.window(), Qt::LeftButton, {}, square->mapToScene(QPointF(60, 150)).toPoint());
        QCOMPARE(ui.property(QStringLiteral("hexField"), "text").toString(), QStringLiteral("#000000"));
    }

    // The picker by keys: the square keeps all four arrows, Tab leaves it for the hue bar, which
    // keeps Left and Right; "Select" sets the colour. Then the theme code's field, left with Tab.
    void pickerAndThemeCodeByKeys()
    {
        UiHarness ui;
        QVERIFY(openStudio(ui));
        // The name, the modes, then the colours three to a row: the third is the accent.
        ui.press({Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Right});
        QCOMPARE(ui.focusedItem(), QStringLiteral("themeStudio 5"));
        ui.press({Qt::Key_Return});
        QVERIFY(waitOpen(ui, QStringLiteral("pickColorDialog")));
        QTRY_COMPARE(ui.focusedItem(), QStringLiteral("pickColorDialog 0"));
        QTRY_VERIFY(ui.item(QStringLiteral("svThumb"))->parentItem()->parentItem()->hasActiveFocus());
        const QString startHex = ui.property(QStringLiteral("hexField"), "text").toString();
        ui.press({Qt::Key_Down, Qt::Key_Down});
        QCOMPARE(ui.focusedItem(), QStringLiteral("pickColorDialog 0"));
        const QString darkerHex = ui.property(QStringLiteral("hexField"), "text").toString();
        QVERIFY(darkerHex != startHex);

        ui.press({Qt::Key_Tab});
        QCOMPARE(ui.focusedItem(), QStringLiteral("pickColorDialog 1"));
        QTRY_VERIFY(ui.item(QStringLiteral("hueBar"))->hasActiveFocus());
        const qreal hue = ui.item(QStringLiteral("hueThumb"))->x();
        ui.press({Qt::Key_Left});
        QVERIFY(ui.item(QStringLiteral("hueThumb"))->x() < hue);
        ui.press({Qt::Key_Down});
        QCOMPARE(ui.focusedItem(), QStringLiteral("pickColorDialog 2"));
        QTRY_VERIFY(ui.item(QStringLiteral("hexField"))->hasActiveFocus());
        const QString pickedHex = ui.property(QStringLiteral("hexField"), "text").toString();
        QVERIFY(pickedHex != darkerHex);
        ui.press({Qt::Key_Down, Qt::Key_Right});
        QCOMPARE(ui.focusedItem(), QStringLiteral("pickColorDialog 4"));
        ui.press({Qt::Key_Return});
        QVERIFY(waitOpen(ui, QStringLiteral("pickColorDialog"), false));
        QCOMPARE(QStringLiteral("#%1").arg(swatchColour(ui, ThemeStudioState::accentSwatch) & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper(),
                 pickedHex);
        QTRY_COMPARE(ui.focusedItem(), QStringLiteral("themeStudio 5"));

        // Down past the last colours to "Import Code".
        ui.press({Qt::Key_Down, Qt::Key_Down});
        QCOMPARE(ui.focusedItem(), QStringLiteral("themeStudio 9"));
        ui.press({Qt::Key_Return});
        QVERIFY(waitOpen(ui, QStringLiteral("importThemeDialog")));
        QTRY_VERIFY(ui.item(QStringLiteral("importCodeField"))->hasActiveFocus());
        ui.type(QStringLiteral("abc"));
        ui.press({Qt::Key_Tab, Qt::Key_Tab});
        QCOMPARE(ui.focusedItem(), QStringLiteral("importThemeDialog 2"));
        ui.press({Qt::Key_Return});
        QTRY_VERIFY(ui.item(QStringLiteral("importError"))->isVisible());
        ui.press({Qt::Key_Escape});
        QVERIFY(waitOpen(ui, QStringLiteral("importThemeDialog"), false));
        QVERIFY(isOpen(ui, QStringLiteral("themeStudio")));
        QCOMPARE(DataService::themes()->count(), 4);
    }

    void copiedCodeImportsAsSecondThemeAndStudioStays()
    {
        UiHarness ui;
        QVERIFY(openStudio(ui));
        QQuickItem *firstChip = ui.item(QStringLiteral("customThemeChip0"));
        QVERIFY(firstChip);
        ui.clickAt(ui.centreOf(child(firstChip, "shareThemeCode")));
        QCOMPARE(Clipboard::text(), ThemeCode::encode(*DataService::themes()->at(0)));
        QTRY_VERIFY(isOpen(ui, QStringLiteral("themeCodeSnackBar")));
        QCOMPARE(ui.property(QStringLiteral("themeCodeSnackBar"), "message").toString(),
                 QStringLiteral("Copied \"Lagoon\" theme code to clipboard"));
        QueloTheme *studioPaint = studioState(ui)->paintTheme();

        QVERIFY(ui.click(QStringLiteral("importCodeButton")));
        QVERIFY(waitOpen(ui, QStringLiteral("importThemeDialog")));
        QVERIFY(ui.click(QStringLiteral("importCodeField")));
        QTest::keyClick(ui.window(), Qt::Key_V, Qt::ControlModifier);
        QVERIFY(ui.click(QStringLiteral("importThemeDialogConfirm")));
        QVERIFY(waitOpen(ui, QStringLiteral("importThemeDialog"), false));

        QCOMPARE(DataService::themes()->count(), 5);
        QueloTheme *imported = DataService::themes()->at(4);
        QCOMPARE(imported->toJson().dump(), DataService::themes()->at(0)->toJson().dump());
        QCOMPARE(currentTheme(ui), imported);
        QVERIFY(isOpen(ui, QStringLiteral("themeStudio")));
        QCOMPARE(studioState(ui)->paintTheme(), studioPaint);
        QTRY_VERIFY(ui.item(QStringLiteral("customThemeChip4")));

        QTRY_VERIFY_WITH_TIMEOUT(!isOpen(ui, QStringLiteral("themeCodeSnackBar")), 5000);
    }

    void invalidCodeErrorStaysWhileEditing()
    {
        UiHarness ui;
        QVERIFY(openStudio(ui));
        QVERIFY(ui.click(QStringLiteral("importCodeButton")));
        QVERIFY(waitOpen(ui, QStringLiteral("importThemeDialog")));
        QVERIFY(ui.click(QStringLiteral("importThemeDialogConfirm")));  // empty field
        QTRY_VERIFY(ui.item(QStringLiteral("importError"))->isVisible());
        QCOMPARE(ui.property(QStringLiteral("importError"), "text").toString(), QStringLiteral("Invalid theme code"));
        QVERIFY(ui.click(QStringLiteral("importCodeField")));
        ui.type(QStringLiteral("abc"));
        QVERIFY(ui.item(QStringLiteral("importError"))->isVisible());
        QVERIFY(isOpen(ui, QStringLiteral("importThemeDialog")));
        QCOMPARE(DataService::themes()->count(), 4);
    }

    void deletingCurrentCustomThemeKeepsStudioAndValidTheme()
    {
        DataService::settings()->setDarkMode(true);
        UiHarness ui;
        QVERIFY(openMenu(ui));
        QVERIFY(ui.click(QStringLiteral("themeMenuEntry6")));  // Ember, last dark theme
        QCOMPARE(currentTheme(ui)->name(), QStringLiteral("Ember"));
        QVERIFY(openStudio(ui));
        QQuickItem *emberChip = ui.item(QStringLiteral("customThemeChip2"));
        ui.clickAt(ui.centreOf(child(emberChip, "deleteCustomTheme")));
        QCOMPARE(DataService::themes()->count(), 3);
        QCOMPARE(currentTheme(ui)->name(), QStringLiteral("Lagoon"));
        QVERIFY(ui.waitUntilStill());
        QVERIFY(isOpen(ui, QStringLiteral("themeStudio")));
        QCOMPARE(studioState(ui)->paintTheme()->name(), QStringLiteral("Ember"));
    }
};

QUELO_TEST(ThemeStudioUiTest)
#include "ThemeStudioUiTest.moc"
