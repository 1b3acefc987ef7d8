import QtQuick
import QtQuick.Controls
import Quelo.Platform
import Quelo.Model
import Quelo.Kit

// A round translucent icon button that swells on hover and shrinks while pressed; it plays the
// click itself. Scales about its top-left corner.
Item {
    id: root
    Accessible.role: Accessible.Button
    Accessible.name: root.tooltip
    Accessible.onPressAction: root.tap()
    property string icon
    property QueloTheme theme
    property string tooltip
    readonly property bool isHovered: pointer.isHovered
    readonly property bool isPressed: pointer.isPressed
    signal tap()

    width: 40
    height: 40
    transformOrigin: Item.TopLeft
    scale: isPressed ? 0.9 : isHovered ? 1.1 : 1.0
    Behavior on scale { NumberAnimation { duration: 150; easing.type: Easing.Bezier; easing.bezierCurve: Easings.easeOutBack } }

    Rectangle {
        objectName: "glassIconButtonFill"
        anchors.fill: parent
        radius: width / 2
        color: Tint.of(root.theme.text, root.isHovered ? 0.2 : 0.1)
        border.width: 1
        border.color: Tint.of(root.theme.text, 0.2)
        Behavior on color { ColorAnimation { duration: 150 } }
    }

    Icon {
        anchors.centerIn: parent
        name: root.icon
        size: 20
        color: root.theme.text
    }

    GlassPointerArea {
        id: pointer
        anchors.fill: parent
        onCompleted: {
            QueloAudio.playClick()
            root.tap()
        }
    }

    ToolTip.visible: tooltip !== "" && isHovered
    ToolTip.delay: 500
    ToolTip.text: tooltip
}
