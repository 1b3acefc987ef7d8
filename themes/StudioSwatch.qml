import QtQuick
import Qt5Compat.GraphicalEffects
import Quelo.Model
import Quelo.Kit

// One of the studio's six colour boxes with its label under it; a click asks for a new colour.
// An item, not a column, so that what the studio puts on it (the focus ring) may fill it.
Item {
    id: swatch
    Accessible.role: Accessible.Button
    Accessible.name: swatch.label
    Accessible.onPressAction: swatch.tap()
    property QueloTheme theme
    property color value
    property string label
    signal tap()

    implicitHeight: parts.implicitHeight

    Column {
        id: parts
        width: swatch.width
        spacing: 6

        Item {
            width: swatch.width
            height: 44

            RectangularGlow {
                anchors.fill: box
                glowRadius: 5
                spread: 0
                cornerRadius: box.radius + glowRadius
                color: "#33000000"
            }
            Rectangle {
                id: box
                anchors.fill: parent
                radius: 10
                color: swatch.value
                border.width: 1.5
                border.color: "#4DFFFFFF"
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: swatch.tap()
            }
        }
        Text {
            textFormat: Text.PlainText
            width: swatch.width
            horizontalAlignment: Text.AlignHCenter
            text: swatch.label
            color: Tint.of(swatch.theme.text, 0.7)
            font.pixelSize: 10
        }
    }
}
