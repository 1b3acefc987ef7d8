#include "TestEnvironment.h"
#include "ScreenRegistry.h"

#include "model/DataService.h"
#include "LibrarySeed.h"
#include "platform/Paths.h"
#include "shell/QueloShellState.h"

#include <QFile>
#include <QTest>
#include <cerrno>

namespace {
void darkMode()
{
    DataService::settings()->setDarkMode(true);
}
void namedUser()
{
    DataService::settings()->setUserName(QStringLiteral("Mira"));
}
void namedUserDark()
{
    namedUser();
    darkMode();
}
// A library file cut short: the store is opened again on it, so the ready screen tells the user.
void damagedLibrary()
{
    LibrarySeed::storeMixedLibrary();
    TestEnvironment::closeStore();
    QFile file(Paths::storeDir() + QStringLiteral("/myLibrary.json"));
    if (file.open(QIODevice::ReadWrite))
        file.resize(file.size() * 2 / 3);
    file.close();
    TestEnvironment::openStore(Paths::storeDir());
}
void damagedLibraryDark()
{
    damagedLibrary();
    darkMode();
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
// The onboarding moved to the page, with a name typed on the way.
std::function<bool(UiHarness &)> onboardingPage(int page)
{
    return [page](UiHarness &ui) {
        if (!ui.waitUntilReady())
            return false;
        UiHarness::settle(300);
        if (page >= 1 && !ui.click(QStringLiteral("getStartedButton")))
            return false;
        UiHarness::settle(600);
        if (page >= 1)
            ui.type(QStringLiteral("Mira"));
        if (page >= 2 && !ui.click(QStringLiteral("nameContinueButton")))
            return false;
        UiHarness::settle(600);
        if (page >= 3 && !ui.click(QStringLiteral("pictureSkipButton")))
            return false;
        UiHarness::settle(700);
        return true;
    };
}
// A status message far longer than the pill may grow.
bool longStatus(UiHarness &ui)
{
    if (!ready(ui))
        return false;
    auto *shell = qobject_cast<QueloShellState *>(ui.find(QStringLiteral("shellState")));
    shell->setStatusMessage(QueloShellState::tr("Viewing %1.")
                                .arg(QStringLiteral("The Legend of the Very Long Title: Director's Extended Anniversary Edition")));
    UiHarness::settle(900);
    return true;
}
// What the status pill says when a save failed for that reason.
std::function<bool(UiHarness &)> saveFailed(int error)
{
    return [error](UiHarness &ui) {
        if (!ready(ui))
            return false;
        auto *shell = qobject_cast<QueloShellState *>(ui.find(QStringLiteral("shellState")));
        shell->setStatusMessage(DataService::saveFailureText(error, Paths::storeDir()));
        UiHarness::settle(900);
        return true;
    };
}
bool searchOpen(UiHarness &ui)
{
    if (!ready(ui) || !ui.click(QStringLiteral("searchButton")))
        return false;
    UiHarness::settle(500);
    ui.type(QStringLiteral("lantern"));
    UiHarness::settle(300);
    return true;
}
bool controlCentre(UiHarness &ui)
{
    if (!ready(ui) || !ui.click(QStringLiteral("profileAvatar")))
        return false;
    UiHarness::waitFor([&ui] { return ui.property(QStringLiteral("controlCenter"), "opacity").toReal() == 1.0; });
    UiHarness::settle(400);
    return true;
}
bool editProfile(UiHarness &ui)
{
    if (!controlCentre(ui) || !ui.click(QStringLiteral("profileRow")))
        return false;
    UiHarness::settle(600);
    return true;
}
}

QUELO_SCREEN(QStringLiteral("shell-splash"), nullptr, splash)
QUELO_SCREEN(QStringLiteral("shell-splash-dark"), darkMode, splash)
QUELO_SCREEN(QStringLiteral("shell-onboarding-0-welcome"), nullptr, onboardingPage(0))
QUELO_SCREEN(QStringLiteral("shell-onboarding-1-name"), nullptr, onboardingPage(1))
QUELO_SCREEN(QStringLiteral("shell-onboarding-2-picture"), nullptr, onboardingPage(2))
QUELO_SCREEN(QStringLiteral("shell-onboarding-3-finish"), nullptr, onboardingPage(3))
QUELO_SCREEN(QStringLiteral("shell-onboarding-0-welcome-dark"), darkMode, onboardingPage(0))
QUELO_SCREEN(QStringLiteral("shell-onboarding-1-name-dark"), darkMode, onboardingPage(1))
QUELO_SCREEN(QStringLiteral("shell-onboarding-2-picture-dark"), darkMode, onboardingPage(2))
QUELO_SCREEN(QStringLiteral("shell-onboarding-3-finish-dark"), darkMode, onboardingPage(3))
QUELO_SCREEN(QStringLiteral("shell-ready"), namedUser, ready)
QUELO_SCREEN(QStringLiteral("shell-ready-dark"), namedUserDark, ready)
QUELO_SCREEN(QStringLiteral("shell-status-long"), namedUser, longStatus)
QUELO_SCREEN(QStringLiteral("shell-status-long-dark"), namedUserDark, longStatus)
QUELO_SCREEN(QStringLiteral("shell-ready-damaged-store"), damagedLibrary, ready)
QUELO_SCREEN(QStringLiteral("shell-ready-damaged-store-dark"), damagedLibraryDark, ready)
QUELO_SCREEN(QStringLiteral("shell-save-failed-disk-full"), namedUser, saveFailed(ENOSPC))
QUELO_SCREEN(QStringLiteral("shell-save-failed-disk-full-dark"), namedUserDark, saveFailed(ENOSPC))
QUELO_SCREEN(QStringLiteral("shell-save-failed-read-only"), namedUser, saveFailed(EROFS))
QUELO_SCREEN(QStringLiteral("shell-save-failed-read-only-dark"), namedUserDark, saveFailed(EROFS))
QUELO_SCREEN(QStringLiteral("shell-search-open"), namedUser, searchOpen)
QUELO_SCREEN(QStringLiteral("shell-search-open-dark"), namedUserDark, searchOpen)
QUELO_SCREEN(QStringLiteral("shell-control-centre"), namedUser, controlCentre)
QUELO_SCREEN(QStringLiteral("shell-control-centre-dark"), namedUserDark, controlCentre)
QUELO_SCREEN(QStringLiteral("shell-edit-profile"), namedUser, editProfile)
QUELO_SCREEN(QStringLiteral("shell-edit-profile-dark"), namedUserDark, editProfile)
