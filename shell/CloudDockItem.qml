import QtQuick
import Quelo.Model
import Quelo.Kit

// One tab of the dock: lifts on hover, shrinks while pressed, and is marked while its page is shown.
// It plays no click itself; the dock's action does.
Item {
    id: root
    Accessible.role: Accessible.PageTab
    Accessible.onPressAction: root.tap()
    Accessible.selectable: true
    Accessible.selected: isActive
    property string icon
    property bool isActive: false
    property QueloTheme theme
    readonly property bool isHovered: pointer.isHovered
    readonly property bool isPressed: pointer.isPressed
    signal tap()

    implicitWidth: plate.width + 20
    implicitHeight: plate.height

    Rectangle {
        id: plate
        objectName: "cloudDockItemPlate"
        x: 10
        width: 26 + 40
        height: 26 + 24
        radius: 20
        color: root.isActive ? Tint.of(root.theme.active, 0.2) : Tint.of(root.theme.text, root.isHovered ? 0.1 : 0)
        border.width: root.isActive ? 1 : 0
        border.color: root.theme.active
        transform: [
            Scale { id: press; xScale: root.isPressed ? 0.9 : 1; yScale: xScale
                Behavior on xScale { NumberAnimation { duration: 150; easing.type: Easing.Bezier; easing.bezierCurve: Easings.easeOutBack } } },
            Translate { y: root.isHovered ? -8 : 0
                Behavior on y { NumberAnimation { duration: 150; easing.type: Easing.Bezier; easing.bezierCurve: Easings.easeOutBack } } }
        ]
        Behavior on color { ColorAnimation { duration: 150 } }

        Icon {
            anchors.centerIn: parent
            name: root.icon
            size: 26
            color: root.isActive ? root.theme.active : Tint.of(root.theme.text, 0.6)
            Behavior on color { ColorAnimation { duration: 150 } }
        }

        GlassPointerArea {
            id: pointer
            anchors.fill: parent
            onCompleted: root.tap()
        }
    }
}
