import QtQuick
import Quelo.Platform
import Quelo.Model
import Quelo.Kit

// A quiet text button: the label in text at 0.5; a click plays the click and runs the action.
Text {
    id: button
    Accessible.role: Accessible.Button
    Accessible.name: button.text
    Accessible.onPressAction: button.tap()
    textFormat: Text.PlainText
    property QueloTheme theme
    signal tap()

    color: Tint.of(theme.text, 0.5)
    font.pixelSize: 14
    font.weight: Font.DemiBold
    padding: 8

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            QueloAudio.playClick()
            button.tap()
        }
    }
}
