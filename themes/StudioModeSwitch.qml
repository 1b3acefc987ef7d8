import QtQuick
import Quelo.Model
import Quelo.Kit
import Quelo.Themes

// The studio's two-part "Dark" / "Light" switch for the pending mode. The matching half is filled
// with active; each half is rounded on its outer side only.
Row {
    id: modeSwitch
    property QueloTheme theme
    property ThemeStudioState studio
    // The halves' places in a keyboard zone: `focusIndex` and the one after it.
    property FocusZone focusZone
    property int focusIndex

    Repeater {
        model: [{ label: qsTr("Dark"), dark: true }, { label: qsTr("Light"), dark: false }]

        Item {
            id: half
            required property var modelData
            required property int index
            Accessible.role: Accessible.Button
            Accessible.name: modelData.label
            readonly property bool chosen: modeSwitch.studio.isDark === modelData.dark
            readonly property color fill: chosen ? modeSwitch.theme.active : Tint.of(modeSwitch.theme.text, 0.1)
            objectName: "mode" + modelData.label
            width: modeSwitch.width / 2
            height: 36

            // Rounded on the outer side only: the inner corners lie outside the clip.
            Item {
                anchors.fill: parent
                clip: true
                Rectangle {
                    x: modelData.dark ? 0 : -radius
                    width: parent.width + radius
                    height: parent.height
                    radius: 10
                    color: half.fill
                }
            }
            Text {
                textFormat: Text.PlainText
                anchors.centerIn: parent
                text: modelData.label
                color: half.chosen ? modeSwitch.theme.bg : modeSwitch.theme.text
                font.pixelSize: 13
                font.bold: true
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: modeSwitch.studio.isDark = modelData.dark
            }
            FocusRing {
                zone: modeSwitch.focusZone; index: modeSwitch.focusIndex + half.index; theme: modeSwitch.theme
                gap: -3; parentRadius: 10
                onActivated: modeSwitch.studio.isDark = half.modelData.dark
            }
        }
    }
}
