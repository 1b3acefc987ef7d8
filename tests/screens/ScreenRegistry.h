#pragma once

#include "UiHarness.h"

#include <QString>
#include <functional>

// A screen of the screenshot tool: seed the store (before the window exists), then bring the
// window to the screen to photograph. Register with QUELO_SCREEN in any file of this folder.
struct ScreenScenario {
    QString name;
    std::function<void()> seed;                // fill the store; runs on a fresh store
    std::function<bool(UiHarness &)> arrange;  // navigate; false = could not reach the screen
};

namespace ScreenRegistry {
int add(ScreenScenario scenario);
}

#define QUELO_SCREEN_CAT2(a, b) a##b
#define QUELO_SCREEN_CAT(a, b) QUELO_SCREEN_CAT2(a, b)
#define QUELO_SCREEN(...) \
    static const int QUELO_SCREEN_CAT(quelo_screen_, __LINE__) = ScreenRegistry::add(ScreenScenario{__VA_ARGS__});
