#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// How the library shows its games. In QML: ViewModes.ViewMode.grid, ...carousel, ...list.
namespace ViewModes {
Q_NAMESPACE
QML_ELEMENT

enum class ViewMode { grid, carousel, list };
Q_ENUM_NS(ViewMode)
}

using ViewModes::ViewMode;
