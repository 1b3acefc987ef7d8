import QtQuick
import QtQuick.Layouts
import Quelo.Model
import Quelo.Kit

// One 48-high entry of the game context menu: an icon and a text in one colour.
Item {
    id: root
    Accessible.role: Accessible.MenuItem
    Accessible.name: root.text
    Accessible.onPressAction: root.chosen()

    property string icon
    property string text
    property color color
    property QueloTheme theme
    signal chosen()

    Layout.fillWidth: true
    implicitWidth: Math.max(168, content.implicitWidth + 40)
    implicitHeight: 48

    Rectangle {
        anchors.fill: parent
        color: hover.hovered ? Tint.of(root.theme.text, 0.08) : "transparent"
    }

    Row {
        id: content
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: root.icon
            size: 18
            color: root.color
        }
        Text {
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            color: root.color
            font.pixelSize: 15
        }
    }

    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler { onTapped: root.chosen() }
}
