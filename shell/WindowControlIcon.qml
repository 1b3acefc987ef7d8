import QtQuick
import Quelo.Kit

// A small square glyph button for minimise, maximise and close; the close variant turns red.
// It plays no click itself; the top bar's action does.
Item {
    id: root
    Accessible.role: Accessible.Button
    Accessible.onPressAction: root.tap()
    property string icon
    property color color
    property bool isClose: false
    readonly property bool isHovered: pointer.isHovered
    readonly property bool isPressed: pointer.isPressed
    readonly property color redAccent: "#FFFF5252"
    signal tap()

    width: 24
    height: 24
    transformOrigin: Item.TopLeft
    scale: isPressed ? 0.8 : 1.0
    Behavior on scale { NumberAnimation { duration: 150 } }

    Rectangle {
        objectName: "windowControlFill"
        anchors.fill: parent
        radius: 5
        color: !root.isHovered ? "transparent" : root.isClose ? Tint.of(root.redAccent, 0.8) : Tint.of(root.color, 0.2)
        Behavior on color { ColorAnimation { duration: 150 } }
    }

    Icon {
        objectName: "windowControlGlyph"
        anchors.centerIn: parent
        name: root.icon
        size: 16
        color: root.isClose ? (root.isHovered ? "#FFFFFFFF" : root.redAccent)
                            : Tint.of(root.color, root.isHovered ? 1.0 : 0.5)
        Behavior on color { ColorAnimation { duration: 150 } }
    }

    GlassPointerArea {
        id: pointer
        anchors.fill: parent
        onCompleted: root.tap()
    }
}
