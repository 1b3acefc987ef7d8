import QtQuick
import Quelo.Kit

// A flat button of the settings editor: an icon and a text in one colour on a soft fill.
Rectangle {
    id: root
    Accessible.role: Accessible.Button
    Accessible.name: root.text
    Accessible.onPressAction: root.tap()

    property string icon
    property string text
    property color fill
    property color ink
    signal tap()

    implicitWidth: content.implicitWidth + 32
    implicitHeight: 40
    radius: 10
    color: hover.hovered ? Qt.tint(fill, Tint.of(ink, 0.08)) : fill

    Row {
        id: content
        anchors.centerIn: parent
        spacing: 8

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: root.icon
            size: 18
            color: root.ink
        }
        Text {
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            color: root.ink
            font.pixelSize: 14
            font.weight: Font.DemiBold
        }
    }

    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler { onTapped: root.tap() }
}
