import QtQuick
import Quelo.Model
import Quelo.Kit

// One of the "All", "PC", "Emulation" pills above the grid; the highlighted one is filled.
Rectangle {
    id: chip
    Accessible.role: Accessible.Button
    Accessible.name: chip.text
    Accessible.onPressAction: chip.clicked()
    Accessible.checkable: true
    Accessible.checked: selected

    property string text
    property bool selected: false
    property QueloTheme theme
    signal clicked()

    width: label.implicitWidth + 40
    height: 36
    radius: 20
    color: selected ? theme.active : Tint.of(theme.text, 0.05)
    border.width: 1
    border.color: selected ? theme.active : Tint.of(theme.text, 0.1)
    Behavior on color { ColorAnimation { duration: 200 } }
    Behavior on border.color { ColorAnimation { duration: 200 } }

    Text {
        id: label
        textFormat: Text.PlainText
        anchors.centerIn: parent
        text: chip.text
        color: chip.selected ? chip.theme.bg : Tint.of(chip.theme.text, 0.6)
        font.pixelSize: 14
        font.bold: true
        Behavior on color { ColorAnimation { duration: 200 } }
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: chip.clicked()
    }
}
