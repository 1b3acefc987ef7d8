import QtQuick
import Quelo.Model
import Quelo.Kit

// The first bubble of the buddies strip: a click asks for a picture to add as a buddy.
Rectangle {
    id: bubble
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Add Buddy")
    Accessible.onPressAction: bubble.clicked()
    property QueloTheme theme
    signal clicked()

    width: 100
    height: 100
    radius: 50
    color: theme.glass
    border.width: 2
    border.color: Tint.of(theme.active, 0.5)

    Icon {
        anchors.centerIn: parent
        name: "add_rounded"
        size: 40
        color: bubble.theme.active
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: bubble.clicked()
    }
}
