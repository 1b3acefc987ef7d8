import QtQuick
import Quelo.Model
import Quelo.Kit

// One source of the import dialog: its icon and name; greyed out with one line saying why when it
// cannot be scanned here.
Rectangle {
    id: tile
    Accessible.role: Accessible.Button
    Accessible.name: tile.label
    Accessible.onPressAction: tile.choose()
    property QueloTheme theme
    property string name
    property string icon
    property string reason
    // The source as shown ("ROM Folder" in the user's language; the launchers by their own names).
    property string label: name
    property bool busy: false
    readonly property bool available: reason === ""
    signal choose()

    height: 64
    radius: 14
    color: hover.hovered && available && !busy ? Tint.of(theme.active, 0.12) : Tint.of(theme.text, 0.06)
    border.width: 1
    border.color: Tint.of(theme.text, 0.1)
    opacity: available ? 1 : 0.45
    Behavior on color { ColorAnimation { duration: 150 } }

    Row {
        anchors.left: parent.left
        anchors.leftMargin: 18
        anchors.verticalCenter: parent.verticalCenter
        spacing: 14

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: tile.icon
            size: 26
            color: tile.available ? tile.theme.active : tile.theme.text
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            Text {
                text: tile.label
                color: tile.theme.text
                font.pixelSize: 15
                font.weight: Font.DemiBold
            }
            Text {
                objectName: tile.objectName + "Reason"
                visible: !tile.available
                text: tile.reason
                textFormat: Text.PlainText
                color: tile.theme.text
                font.pixelSize: 12
            }
        }
    }

    HoverHandler {
        id: hover
        cursorShape: tile.available ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
    TapHandler {
        enabled: tile.available && !tile.busy
        onTapped: tile.choose()
    }
}
