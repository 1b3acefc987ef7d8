#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Where a game runs: on this computer, or in an emulator. In QML: GameTypes.GameType.pc (Qt 6.4
// finds a scoped enumeration's values only by the enumeration's name).
namespace GameTypes {
Q_NAMESPACE
QML_ELEMENT

enum class GameType { pc, emulation };
Q_ENUM_NS(GameType)
}

using GameTypes::GameType;
