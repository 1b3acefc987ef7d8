import QtQuick
import Quelo.Model
import Quelo.Kit

// "Add Game": the page's filled call to action.
Rectangle {
    id: button
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Add Game")
    Accessible.onPressAction: button.clicked()

    property QueloTheme theme
    signal clicked()

    width: content.implicitWidth + 40
    height: 44
    radius: 15
    color: theme.active

    Row {
        id: content
        anchors.centerIn: parent
        spacing: 8

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: "add"
            size: 20
            color: button.theme.bg
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Add Game")
            color: button.theme.bg
            font.pixelSize: 14
            font.bold: true
        }
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}
