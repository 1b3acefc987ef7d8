import QtQuick
import Quelo.Model
import Quelo.Kit

// A tick box with its text beside it; a click anywhere on the line toggles it.
Item {
    id: line
    property string text
    property bool ticked
    property QueloTheme theme
    signal toggle()

    Accessible.role: Accessible.CheckBox
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: ticked
    Accessible.onToggleAction: if (line.enabled) line.toggle()
    Accessible.onPressAction: if (line.enabled) line.toggle()
    implicitHeight: 36
    opacity: enabled ? 1 : 0.5

    Rectangle {
        id: box
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 22
        height: 22
        radius: 6
        color: line.ticked ? line.theme.active : "transparent"
        border.width: line.ticked ? 0 : 2
        border.color: Tint.of(line.theme.text, 0.35)
        Icon {
            anchors.centerIn: parent
            visible: line.ticked
            name: "check"
            size: 18
            color: line.theme.bg
        }
    }
    StaticText {
        anchors.left: box.right
        anchors.leftMargin: 12
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: line.text
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: line.theme.text
        font.pixelSize: 14
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: line.toggle()
    }
}
