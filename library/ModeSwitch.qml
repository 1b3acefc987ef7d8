import QtQuick
import Quelo

// The add-game dialog's two halves, "PC Game" and "Emulation"; the current one is filled.
Row {
    id: modeSwitch
    property QueloTheme theme
    property int type
    signal choose(int type)

    spacing: 8

    Repeater {
        model: [{ label: "PC Game", type: Enums.GameType.pc, name: "modePc" },
                { label: "Emulation", type: Enums.GameType.emulation, name: "modeEmulation" }]

        Rectangle {
            required property var modelData
            readonly property bool current: modeSwitch.type === modelData.type
            objectName: modelData.name
            width: (modeSwitch.width - modeSwitch.spacing) / 2
            height: 44
            radius: 10
            color: current ? modeSwitch.theme.active : Tint.of(modeSwitch.theme.text, 0.1)
            Behavior on color { ColorAnimation { duration: 200 } }

            Text {
                textFormat: Text.PlainText
                anchors.centerIn: parent
                text: modelData.label
                color: parent.current ? modeSwitch.theme.bg : modeSwitch.theme.text
                font.pixelSize: 14
                font.weight: Font.Bold
                Behavior on color { ColorAnimation { duration: 200 } }
            }

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: modeSwitch.choose(modelData.type)
            }
        }
    }
}
