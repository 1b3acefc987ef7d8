import QtQuick
import Qt5Compat.GraphicalEffects
import Quelo.Model
import Quelo.Kit

// The onboarding's main button: an active-coloured pill with a soft glow, a label and an icon.
// Without an action (enabled false) it is dimmed and ignores clicks. It plays no click itself.
Item {
    id: button
    Accessible.role: Accessible.Button
    Accessible.name: button.label
    Accessible.onPressAction: button.tap()
    property QueloTheme theme
    property string label
    property string icon
    signal tap()

    implicitWidth: content.implicitWidth + 56
    implicitHeight: content.implicitHeight + 32
    opacity: enabled ? 1 : 0.4
    Behavior on opacity { NumberAnimation { duration: 200 } }

    RectangularGlow {
        anchors.fill: pill
        glowRadius: 9
        spread: 0.1
        cornerRadius: pill.radius + glowRadius
        color: Tint.of(button.theme.active, 0.4)
    }
    Rectangle {
        id: pill
        anchors.fill: parent
        radius: 16
        color: button.theme.active
    }
    Row {
        id: content
        anchors.centerIn: parent
        spacing: 8
        Text {
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            text: button.label
            color: button.theme.bg
            font.pixelSize: 16
            font.bold: true
        }
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: button.icon
            size: 20
            color: button.theme.bg
        }
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: button.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: button.tap()
    }
}
