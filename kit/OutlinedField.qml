import QtQuick
import QtQuick.Controls
import Quelo.Model
import Quelo.Kit

// A one-line text field in an outlined frame (text at 0.2, active while focused) with its label
// set into the top of the frame.
TextField {
    id: field
    property QueloTheme theme
    property string label
    property color labelBacking: theme.glass
    Accessible.name: label

    color: theme.text
    font.pixelSize: 15
    leftPadding: 16
    rightPadding: 16
    topPadding: 16
    bottomPadding: 14
    selectByMouse: true
    selectionColor: Tint.of(theme.active, 0.4)

    background: Rectangle {
        color: "transparent"
        radius: 8
        border.width: field.activeFocus ? 2 : 1
        border.color: field.activeFocus ? field.theme.active : Tint.of(field.theme.text, 0.2)

        Rectangle {
            x: 10
            y: -height / 2
            width: labelText.implicitWidth + 8
            height: labelText.implicitHeight
            color: field.labelBacking
            visible: field.label !== ""
            Text {
                id: labelText
                textFormat: Text.PlainText
                anchors.centerIn: parent
                text: field.label
                color: field.activeFocus ? field.theme.active : Tint.of(field.theme.text, 0.5)
                font.pixelSize: 12
            }
        }
    }
}
