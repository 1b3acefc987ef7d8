#include "ScreenRegistry.h"

#include "model/DataService.h"

QUELO_SCREEN(QStringLiteral("startup-window"), nullptr, [](UiHarness &ui) {
    UiHarness::settle(300);
    return ui.window()->isExposed();
})

QUELO_SCREEN(QStringLiteral("startup-window-dark"), [] { DataService::settings()->setDarkMode(true); }, [](UiHarness &ui) {
    UiHarness::settle(300);
    return ui.window()->isExposed();
})
