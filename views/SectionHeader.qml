import QtQuick
import Quelo.Model
import Quelo.Kit

// A section heading of the network dashboard: an icon and a title in a faint pill.
Rectangle {
    id: header
    property string title
    property string icon
    property QueloTheme theme

    width: row.implicitWidth + 40
    height: row.implicitHeight + 20
    radius: 20
    color: Tint.of(theme.text, 0.05)

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 10
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: header.icon
            size: 20
            color: header.theme.active
        }
        StaticText {
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            text: header.title
            color: header.theme.text
            font.pixelSize: 18
            font.weight: 700
        }
    }
}
