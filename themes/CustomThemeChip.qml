import QtQuick
import Quelo.Model
import Quelo.Kit

// A custom theme in the studio's "Your Themes": its accent dot and name, a share icon that copies
// its code and a close icon that deletes it at once. The chip itself does nothing.
Rectangle {
    id: chip
    property QueloTheme theme
    property QueloTheme entry
    signal share()
    signal remove()
    // The share and delete icons' places in a keyboard zone: `focusIndex` and the one after it.
    property FocusZone focusZone
    property int focusIndex

    width: content.implicitWidth + 24
    height: 32
    radius: height / 2
    color: Tint.of(theme.text, 0.08)
    border.width: 1
    border.color: Tint.of(theme.text, 0.15)

    Row {
        id: content
        anchors.centerIn: parent
        spacing: 8

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 12
            height: 12
            radius: 6
            color: chip.entry.active
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, 220)
            elide: Text.ElideRight
            text: chip.entry.name
            textFormat: Text.PlainText
            color: chip.theme.text
            font.pixelSize: 13
        }
        Icon {
            objectName: "shareThemeCode"
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Share %1").arg(chip.entry.name)
            anchors.verticalCenter: parent.verticalCenter
            name: "ios_share_rounded"
            size: 15
            color: Tint.of(chip.theme.text, 0.6)
            MouseArea {
                anchors.fill: parent
                anchors.margins: -4
                cursorShape: Qt.PointingHandCursor
                onClicked: chip.share()
            }
            FocusRing { zone: chip.focusZone; index: chip.focusIndex; theme: chip.theme; gap: 2; parentRadius: 8; onActivated: chip.share() }
        }
        Icon {
            objectName: "deleteCustomTheme"
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Delete %1").arg(chip.entry.name)
            anchors.verticalCenter: parent.verticalCenter
            name: "close_rounded"
            size: 15
            color: "#FFFF5252"
            MouseArea {
                anchors.fill: parent
                anchors.margins: -4
                cursorShape: Qt.PointingHandCursor
                onClicked: chip.remove()
            }
            FocusRing { zone: chip.focusZone; index: chip.focusIndex + 1; theme: chip.theme; gap: 2; parentRadius: 8; onActivated: chip.remove() }
        }
    }
}
