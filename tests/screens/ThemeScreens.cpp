#include "ScreenRegistry.h"

#include "model/DataService.h"
#include "model/QueloTheme.h"

#include <QQuickItem>
#include <QTest>

namespace {
void seedCustomThemes()
{
    DataService::themes()->append(new QueloTheme({QStringLiteral("Midnight Lagoon"), 0xFF06141B, 0xFF00C2A8, 0xFF3D5AFE,
                                                  0xFF11252E, 0xFFE6FFFA, 0xFF00E0B8,
                                                  {0xFF00C2A8, 0xFF00E0B8, 0xFF3D5AFE, 0xFF00C2A8}, true, true}));
    DataService::themes()->append(new QueloTheme({QStringLiteral("Peach Fizz"), 0xFFFFF3EC, 0xFFFF7A59, 0xFFFFC93C,
                                                  0xFFFFFFFF, 0xFF3A1F14, 0xFFFF5A36,
                                                  {0xFFFF7A59, 0xFFFF5A36, 0xFFFFC93C, 0xFFFF7A59}, true, false}));
    DataService::settings()->setUserName(QStringLiteral("Robin"));
}

bool isOpen(UiHarness &ui, const QString &popup)
{
    return ui.property(popup, "visible").toBool();
}

bool openMenu(UiHarness &ui)
{
    if (!ui.waitUntilReady())
        return false;
    UiHarness::settle(600);
    if (!ui.click(QStringLiteral("themeSelectorChip")))
        return false;
    UiHarness::settle(400);
    return isOpen(ui, QStringLiteral("themeMenu"));
}

bool openStudio(UiHarness &ui)
{
    if (!openMenu(ui) || !ui.click(QStringLiteral("themeMenuStudioEntry")))
        return false;
    UiHarness::settle(500);
    return isOpen(ui, QStringLiteral("themeStudio"));
}
}

QUELO_SCREEN(QStringLiteral("themes-menu-light"), seedCustomThemes, openMenu)

QUELO_SCREEN(QStringLiteral("themes-menu-dark"), [] {
    seedCustomThemes();
    DataService::settings()->setDarkMode(true);
}, openMenu)

namespace {
// Picks a colour for one swatch by typing its hex into the picker.
bool pickSwatch(UiHarness &ui, int swatch, const QString &hex)
{
    if (!ui.click(QStringLiteral("swatch%1").arg(swatch)))
        return false;
    UiHarness::settle(400);
    if (!ui.click(QStringLiteral("hexField")))
        return false;
    QTest::keyClick(ui.window(), Qt::Key_A, Qt::ControlModifier);
    ui.type(hex);
    const bool picked = ui.click(QStringLiteral("pickColorDialogConfirm"));
    UiHarness::settle(400);
    return picked;
}
}

QUELO_SCREEN(QStringLiteral("themes-studio"), seedCustomThemes, [](UiHarness &ui) {
    if (!openStudio(ui) || !ui.click(QStringLiteral("themeNameField")))
        return false;
    ui.type(QStringLiteral("Dusk Arcade"));
    ui.click(QStringLiteral("modeDark"));
    const bool picked = pickSwatch(ui, 0, QStringLiteral("#1B1035")) && pickSwatch(ui, 1, QStringLiteral("#F5E9FF"))
        && pickSwatch(ui, 2, QStringLiteral("#FF3D7F")) && pickSwatch(ui, 3, QStringLiteral("#2A1B4D"))
        && pickSwatch(ui, 4, QStringLiteral("#7C4DFF")) && pickSwatch(ui, 5, QStringLiteral("#00E5FF"));
    ui.moveTo(QPointF(1200, 600));
    UiHarness::settle(300);
    return picked;
})

QUELO_SCREEN(QStringLiteral("themes-color-picker"), seedCustomThemes, [](UiHarness &ui) {
    if (!openStudio(ui) || !ui.click(QStringLiteral("swatch2")))
        return false;
    UiHarness::settle(500);
    return isOpen(ui, QStringLiteral("pickColorDialog"));
})

QUELO_SCREEN(QStringLiteral("themes-import-error"), seedCustomThemes, [](UiHarness &ui) {
    if (!openStudio(ui) || !ui.click(QStringLiteral("importCodeButton")))
        return false;
    UiHarness::settle(500);
    ui.click(QStringLiteral("importCodeField"));
    ui.type(QStringLiteral("not a theme code"));
    ui.click(QStringLiteral("importThemeDialogConfirm"));
    UiHarness::settle(300);
    return ui.item(QStringLiteral("importError")) && ui.item(QStringLiteral("importError"))->isVisible();
})

QUELO_SCREEN(QStringLiteral("themes-snackbar"), seedCustomThemes, [](UiHarness &ui) {
    if (!openStudio(ui))
        return false;
    QQuickItem *chip = ui.item(QStringLiteral("customThemeChip0"));
    if (!chip)
        return false;
    QQuickItem *share = chip->findChild<QQuickItem *>(QStringLiteral("shareThemeCode"));
    if (!share)
        return false;
    ui.clickAt(ui.centreOf(share));
    UiHarness::settle(400);
    return true;
})

QUELO_SCREEN(QStringLiteral("themes-chip-tooltip"), [] { DataService::settings()->setUserName(QStringLiteral("Robin")); },
             [](UiHarness &ui) {
    if (!ui.waitUntilReady())
        return false;
    UiHarness::settle(600);
    QQuickItem *chip = ui.item(QStringLiteral("themeSelectorChip"));
    if (!chip)
        return false;
    ui.moveTo(ui.centreOf(chip));
    UiHarness::settle(1200);
    return true;
})

QUELO_SCREEN(QStringLiteral("themes-studio-empty"), [] { DataService::settings()->setUserName(QStringLiteral("Robin")); },
             openStudio)
