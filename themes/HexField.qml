import QtQuick
import QtQuick.Controls
import Quelo.Kit

// The picker's compact hex field: outlined in textColor at 0.2 (accent while focused), with its
// label set into the top of the outline over the dialog's background.
TextField {
    id: field
    property string label
    property color textColor
    property color accent
    property color labelBacking

    Accessible.name: label

    color: textColor
    font.pixelSize: 14
    leftPadding: 12
    rightPadding: 12
    topPadding: 10
    bottomPadding: 8
    selectByMouse: true
    selectionColor: Tint.of(accent, 0.4)

    background: Rectangle {
        implicitHeight: 40
        color: "transparent"
        radius: 8
        border.width: field.activeFocus ? 2 : 1
        border.color: field.activeFocus ? field.accent : Tint.of(field.textColor, 0.2)

        Rectangle {
            x: 8
            y: -height / 2
            width: labelText.implicitWidth + 8
            height: labelText.implicitHeight
            color: field.labelBacking
            Text {
                id: labelText
                textFormat: Text.PlainText
                anchors.centerIn: parent
                text: field.label
                color: field.activeFocus ? field.accent : Tint.of(field.textColor, 0.5)
                font.pixelSize: 11
            }
        }
    }
}
