#pragma once

#include "model/DataService.h"
#include "model/QueloTheme.h"
#include "UiHarness.h"

#include <QQuickItem>

// Shared steps of the theme UI tests: seeding, and reaching the menu and the studio.
namespace ThemeUi {

inline QueloTheme *makeCustom(const QString &name, bool dark, quint32 active = 0xFF00C2A8)
{
    return new QueloTheme({name, dark ? 0xFF06141Bu : 0xFFFFF3ECu, 0xFF00C2A8, 0xFF3D5AFE, dark ? 0xFF11252Eu : 0xFFFFFFFFu,
                           dark ? 0xFFE6FFFAu : 0xFF3A1F14u, active, {0xFF00C2A8}, true, dark});
}

// Two custom themes of each mode, stored; a user name so the shell goes straight to its ready screen.
inline void seed()
{
    DataService::themes()->append(makeCustom(QStringLiteral("Lagoon"), true));
    DataService::themes()->append(makeCustom(QStringLiteral("Peach"), false));
    DataService::themes()->append(makeCustom(QStringLiteral("Ember"), true));
    DataService::themes()->append(makeCustom(QStringLiteral("Mint"), false));
    DataService::settings()->setUserName(QStringLiteral("Robin"));
}

inline bool isOpen(UiHarness &ui, const QString &popup)
{
    return ui.property(popup, "visible").toBool();
}

inline bool waitOpen(UiHarness &ui, const QString &popup, bool open = true)
{
    if (open)
        return ui.waitUntilShown(popup);
    return UiHarness::waitFor([&] { return !isOpen(ui, popup); });
}

inline bool openMenu(UiHarness &ui)
{
    return ui.waitUntilShown(QStringLiteral("themeSelectorChip"), 8000) && ui.click(QStringLiteral("themeSelectorChip")) && waitOpen(ui, QStringLiteral("themeMenu"));
}

inline bool openStudio(UiHarness &ui)
{
    return openMenu(ui) && ui.click(QStringLiteral("themeMenuStudioEntry")) && waitOpen(ui, QStringLiteral("themeStudio"));
}

inline QObject *themeState(UiHarness &ui)
{
    return ui.find(QStringLiteral("themeState"));
}

inline QueloTheme *currentTheme(UiHarness &ui)
{
    return themeState(ui)->property("currentTheme").value<QueloTheme *>();
}

inline QQuickItem *child(QQuickItem *item, const char *objectName)
{
    return item ? item->findChild<QQuickItem *>(QLatin1String(objectName)) : nullptr;
}

}
