import QtQuick
import Quelo.Model
import Quelo.Kit

// The small translucent panel of the top bar (clock, view-mode group).
Rectangle {
    property QueloTheme theme
    color: Tint.of(theme.glass, 0.3)
    radius: 15
    border.width: 1
    border.color: Tint.of(theme.text, 0.1)
}
