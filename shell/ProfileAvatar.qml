import QtQuick
import Quelo.Model
import Quelo.Kit
import Quelo.Shell

// The top bar's avatar: the profile picture (or the person icon) in a circle that fills with the
// active colour while the control centre is open. A click opens or closes the control centre.
Rectangle {
    id: avatar
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Control Centre")
    Accessible.onPressAction: avatar.shell.toggleControlCenter()
    property QueloShellState shell
    property QueloTheme theme
    readonly property bool open: shell.showControlCenter

    width: 44
    height: 44
    radius: 22
    color: open ? theme.active : Tint.of(theme.text, 0.1)
    border.width: 2
    border.color: open ? theme.active : Tint.of(theme.text, 0.2)
    Behavior on color { ColorAnimation { duration: 200 } }
    Behavior on border.color { ColorAnimation { duration: 200 } }

    CircleImage {
        id: picture
        objectName: "avatarPicture"
        anchors.fill: parent
        source: avatar.shell.profileImage
    }
    Icon {
        objectName: "avatarPersonIcon"
        anchors.centerIn: parent
        visible: !picture.loaded
        name: "person"
        size: 20
        color: avatar.open ? avatar.theme.bg : avatar.theme.text
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: avatar.shell.toggleControlCenter()
    }
}
