#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The enumerations shared by the whole program. In QML: Enums.GameType.pc, Enums.AppState.ready,
// Enums.ViewMode.grid, ... (the short form Enums.ready is undefined for these scoped enums).
namespace Enums {
Q_NAMESPACE
QML_ELEMENT

enum class GameType { pc, emulation };
Q_ENUM_NS(GameType)

enum class AppState { booting, onboarding, ready };
Q_ENUM_NS(AppState)

enum class ViewMode { grid, carousel, list };
Q_ENUM_NS(ViewMode)
}

using Enums::AppState;
using Enums::GameType;
using Enums::ViewMode;

// "ViewMode.grid", "GameType.pc", ...
QString enumText(GameType value);
QString enumText(AppState value);
QString enumText(ViewMode value);
