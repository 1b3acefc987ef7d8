import QtQuick
import Quelo.Model
import Quelo.Kit

// An icon and a bar filled to a fixed fraction; it shows a level and controls nothing.
Row {
    id: row
    property string icon
    property real fraction
    property QueloTheme theme

    spacing: 15

    Icon {
        anchors.verticalCenter: parent.verticalCenter
        name: row.icon
        size: 20
        color: Tint.of(row.theme.text, 0.7)
    }
    Rectangle {
        objectName: "levelTrack"
        anchors.verticalCenter: parent.verticalCenter
        width: row.width - 20 - row.spacing
        height: 6
        radius: 5
        color: Tint.of(row.theme.text, 0.1)
        Rectangle {
            objectName: "levelFill"
            width: parent.width * row.fraction
            height: parent.height
            radius: 5
            color: row.theme.active
        }
    }
}
