import QtQuick
import Quelo.Platform
import Quelo.Model
import Quelo.Kit

// A dialog button: "dismiss" is text in text at 0.5, "confirm" is filled with active (text in bg),
// "destructive" is filled with the red accent. Only the dismiss form plays the click itself; the
// action behind a confirming button plays it.
Item {
    id: root
    Accessible.role: Accessible.Button
    Accessible.name: root.text
    Accessible.onPressAction: root.tap()
    property QueloTheme theme
    property string text
    property string icon  // optional, before the text
    property string kind: "dismiss"
    signal tap()

    readonly property bool filled: kind !== "dismiss"
    implicitWidth: content.implicitWidth + 48
    implicitHeight: 40
    opacity: enabled ? 1 : 0.4

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        visible: root.filled
        color: root.kind === "destructive" ? "#FFFF5252" : root.theme.active
    }

    Row {
        id: content
        anchors.centerIn: parent
        spacing: 8

        Icon {
            visible: root.icon !== ""
            anchors.verticalCenter: parent.verticalCenter
            name: root.icon
            size: 18
            color: label.color
        }
        Text {
            id: label
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            color: root.kind === "dismiss" ? Tint.of(root.theme.text, 0.5)
                                           : root.kind === "destructive" ? "#FFFFFFFF" : root.theme.bg
            font.pixelSize: 14
            font.weight: Font.DemiBold
        }
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            if (root.kind === "dismiss")
                QueloAudio.playClick()
            root.tap()
        }
    }
}
