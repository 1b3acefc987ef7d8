import QtQuick
import Quelo.Platform
import Quelo.Model
import Quelo.Kit

// One of the library's presentation toggles; the active one is filled. A click plays the click.
Item {
    id: root
    Accessible.role: Accessible.Button
    Accessible.onPressAction: root.tap()
    Accessible.checkable: true
    Accessible.checked: isActive
    property string icon
    property bool isActive: false
    property QueloTheme theme
    signal tap()

    width: 34
    height: 34

    Rectangle {
        objectName: "viewToggleFill"
        anchors.fill: parent
        radius: 10
        color: root.isActive ? root.theme.active : "transparent"
        Behavior on color { ColorAnimation { duration: 200 } }
    }

    Icon {
        anchors.centerIn: parent
        name: root.icon
        size: 18
        color: root.isActive ? root.theme.bg : Tint.of(root.theme.text, 0.5)
        Behavior on color { ColorAnimation { duration: 200 } }
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            QueloAudio.playClick()
            root.tap()
        }
    }
}
