#include "ScreenRegistry.h"

#include "DataService.h"

namespace {
void namedUser()
{
    DataService::saveUserName(QStringLiteral("Mira"));
}
void namedUserDark()
{
    namedUser();
    DataService::saveThemeMode(true);
}
bool splash(UiHarness &ui)
{
    UiHarness::settle(500);
    return ui.find(QStringLiteral("splash")) != nullptr;
}
bool ready(UiHarness &ui)
{
    const bool ok = ui.waitUntilReady();
    UiHarness::settle(900);
    return ok;
}
}

QUELO_SCREEN(QStringLiteral("shell-splash"), nullptr, splash)
QUELO_SCREEN(QStringLiteral("shell-splash-dark"), [] { DataService::saveThemeMode(true); }, splash)
QUELO_SCREEN(QStringLiteral("shell-ready"), namedUser, ready)
QUELO_SCREEN(QStringLiteral("shell-ready-dark"), namedUserDark, ready)
