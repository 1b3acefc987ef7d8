import QtQuick
import Quelo.Model
import Quelo.Kit

// The two glow orbs that drift with the pointer: the first around the left middle of the window,
// the second cut by the bottom-right corner, each following the pointer with its own delay.
Item {
    id: orbs
    property QueloTheme theme
    property point pointer

    Rectangle {
        objectName: "firstOrb"
        width: 600
        height: 600
        radius: 300
        color: Tint.of(orbs.theme.orb1, 0.35)
        x: orbs.width / 4 - 300 + 0.05 * orbs.pointer.x
        y: orbs.height / 2 - 300 + 0.05 * orbs.pointer.y
        Behavior on x { NumberAnimation { duration: 800; easing.type: Easing.Bezier; easing.bezierCurve: Easings.easeOut } }
        Behavior on y { NumberAnimation { duration: 800; easing.type: Easing.Bezier; easing.bezierCurve: Easings.easeOut } }
        Behavior on color { ColorAnimation { duration: 800 } }
    }

    Rectangle {
        objectName: "secondOrb"
        width: 700
        height: 700
        radius: 350
        color: Tint.of(orbs.theme.orb2, 0.35)
        x: orbs.width + 100 + 0.03 * orbs.pointer.x - width
        y: orbs.height + 100 + 0.03 * orbs.pointer.y - height
        Behavior on x { NumberAnimation { duration: 1200; easing.type: Easing.Bezier; easing.bezierCurve: Easings.easeOut } }
        Behavior on y { NumberAnimation { duration: 1200; easing.type: Easing.Bezier; easing.bezierCurve: Easings.easeOut } }
        Behavior on color { ColorAnimation { duration: 800 } }
    }
}
