import QtQuick
import Quelo.Model
import Quelo.Kit

// "Import Games": beside "Add Game", quieter than it: a glass pill with the text in the theme's text.
Rectangle {
    id: button
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Import Games")
    Accessible.onPressAction: button.clicked()

    property QueloTheme theme
    signal clicked()

    width: content.implicitWidth + 40
    height: 44
    radius: 15
    color: hover.hovered ? Tint.of(theme.text, 0.14) : Tint.of(theme.text, 0.07)
    border.width: 1
    border.color: Tint.of(theme.text, 0.15)
    Behavior on color { ColorAnimation { duration: 150 } }

    Row {
        id: content
        anchors.centerIn: parent
        spacing: 8

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: "download"
            size: 20
            color: button.theme.text
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Import Games")
            color: button.theme.text
            font.pixelSize: 14
            font.bold: true
        }
    }

    HoverHandler {
        id: hover
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}
