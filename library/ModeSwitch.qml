import QtQuick
import Quelo.Model
import Quelo.Kit

// The add-game dialog's two halves, "PC Game" and "Emulation"; the current one is filled.
Row {
    id: modeSwitch
    property QueloTheme theme
    property int type
    signal choose(int type)
    // The halves' places in a keyboard zone: `focusIndex` and the one after it.
    property FocusZone focusZone
    property int focusIndex

    spacing: 8

    Repeater {
        model: [{ label: qsTr("PC Game"), type: GameTypes.GameType.pc, name: "modePc" },
                { label: qsTr("Emulation"), type: GameTypes.GameType.emulation, name: "modeEmulation" }]

        Rectangle {
            required property var modelData
            required property int index
            readonly property bool current: modeSwitch.type === modelData.type
            objectName: modelData.name
            Accessible.role: Accessible.Button
            Accessible.name: modelData.label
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
            FocusRing {
                zone: modeSwitch.focusZone; index: modeSwitch.focusIndex + parent.index; theme: modeSwitch.theme
                gap: -3; parentRadius: 10
                onActivated: modeSwitch.choose(modelData.type)
            }
        }
    }
}
