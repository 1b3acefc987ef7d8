import QtQuick

// A flat, filled button of the add-game form: an icon and a label, full width.
Rectangle {
    id: button
    Accessible.role: Accessible.Button
    Accessible.name: button.label
    Accessible.onPressAction: button.tap()
    property string icon
    property string label
    property color textColor
    signal tap()

    implicitHeight: 44
    radius: 10
    opacity: enabled ? 1 : 0.4

    Row {
        anchors.centerIn: parent
        spacing: 8
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: button.icon
            size: 20
            color: button.textColor
        }
        Text {
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            text: button.label
            color: button.textColor
            font.pixelSize: 14
            font.weight: Font.DemiBold
        }
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: button.tap()
    }
}
