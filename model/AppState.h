#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The program's stage: the splash while the library loads, the first-start set-up, then the shell.
// In QML: AppStates.AppState.booting, ...onboarding, ...ready.
namespace AppStates {
Q_NAMESPACE
QML_ELEMENT

enum class AppState { booting, onboarding, ready };
Q_ENUM_NS(AppState)
}

using AppStates::AppState;
