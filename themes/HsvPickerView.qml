import QtQuick
import Qt5Compat.GraphicalEffects
import Quelo.Model
import Quelo.Kit
import Quelo.Themes

// The colour picker: a saturation/value square, a hue bar and a hex field, kept in step by the
// HsvPicker state. `picked` is the colour it stands on. The keys reach the square, the bar and the
// field as items `focusIndex` to `focusIndex` + 2 of `focusZone`: the square keeps all four arrows
// (saturation and value; Tab moves on), the bar Left and Right (hue).
Column {
    id: view
    property color initial
    property color accent
    property color textColor
    // The colour behind the picker, for the hex field's label.
    property color backing
    readonly property color picked: state.picked
    property QueloTheme theme
    property FocusZone focusZone
    property int focusIndex: 0

    spacing: 16

    HsvPicker {
        id: state
        initial: view.initial
    }

    Item {
        id: squareKeys
        width: view.width
        height: state.squareHeight
        readonly property string heldArrows: "all"
        Accessible.role: Accessible.Slider
        Accessible.name: qsTr("Saturation and brightness")
        Keys.onLeftPressed: state.stepSV(-1, 0)
        Keys.onRightPressed: state.stepSV(1, 0)
        Keys.onUpPressed: state.stepSV(0, 1)
        Keys.onDownPressed: state.stepSV(0, -1)
        FocusRing { zone: view.focusZone; index: view.focusIndex; theme: view.theme; gap: 3; parentRadius: 12; takesKeys: squareKeys }

        Item {
            id: square
            objectName: "svSquare"
            anchors.fill: parent
            layer.enabled: true
            layer.effect: OpacityMask {
                maskSource: Rectangle { width: square.width; height: square.height; radius: 12 }
            }

            Rectangle { anchors.fill: parent; color: state.pureHue }
            Rectangle {
                anchors.fill: parent
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: "#FFFFFFFF" }
                    GradientStop { position: 1; color: "#00FFFFFF" }
                }
            }
            Rectangle {
                anchors.fill: parent
                gradient: Gradient {
                    GradientStop { position: 0; color: "#00000000" }
                    GradientStop { position: 1; color: "#FF000000" }
                }
            }

            Rectangle {
                id: svThumb
                objectName: "svThumb"
                width: 18
                height: 18
                radius: 9
                x: state.saturation * square.width - width / 2
                y: (1 - state.value) * square.height - height / 2
                color: "transparent"
                border.width: 2
                border.color: "#FFFFFFFF"
                layer.enabled: true
                layer.effect: DropShadow { radius: 3; samples: 7; color: "#8A000000" }
            }

            MouseArea {
                anchors.fill: parent
                preventStealing: true
                onPressed: mouse => state.updateSV(mouse.x, mouse.y, square.width)
                onPositionChanged: mouse => state.updateSV(mouse.x, mouse.y, square.width)
            }
        }
    }

    Item {
        id: hueBar
        objectName: "hueBar"
        width: view.width
        height: 16
        readonly property string heldArrows: "leftRight"
        Accessible.role: Accessible.Slider
        Accessible.name: qsTr("Hue")
        Keys.onLeftPressed: state.stepHue(-1)
        Keys.onRightPressed: state.stepHue(1)
        FocusRing { zone: view.focusZone; index: view.focusIndex + 1; theme: view.theme; gap: 5; parentRadius: 8; takesKeys: hueBar }

        Rectangle {
            anchors.fill: parent
            radius: height / 2
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0 / 6; color: "#FFFF0000" }
                GradientStop { position: 1 / 6; color: "#FFFFFF00" }
                GradientStop { position: 2 / 6; color: "#FF00FF00" }
                GradientStop { position: 3 / 6; color: "#FF00FFFF" }
                GradientStop { position: 4 / 6; color: "#FF0000FF" }
                GradientStop { position: 5 / 6; color: "#FFFF00FF" }
                GradientStop { position: 6 / 6; color: "#FFFF0000" }
            }
        }

        Rectangle {
            objectName: "hueThumb"
            width: 16
            height: 20
            radius: 4
            x: state.hue / 360 * hueBar.width - width / 2
            y: -2
            color: "#FFFFFFFF"
            border.width: 1
            border.color: "#42000000"
        }

        MouseArea {
            anchors.fill: parent
            preventStealing: true
            onPressed: mouse => state.updateHue(mouse.x, hueBar.width)
            onPositionChanged: mouse => state.updateHue(mouse.x, hueBar.width)
        }
    }

    Row {
        width: view.width
        spacing: 12

        Rectangle {
            objectName: "pickedSwatch"
            anchors.verticalCenter: parent.verticalCenter
            width: 36
            height: 36
            radius: 8
            color: state.color
            border.width: 1
            border.color: Tint.of(view.textColor, 0.3)
        }

        HexField {
            id: hexField
            objectName: "hexField"
            width: view.width - 36 - 12
            label: "Hex"
            textColor: view.textColor
            accent: view.accent
            labelBacking: view.backing
            text: state.hexText
            onTextEdited: state.editHex(text)
            onAccepted: state.applyHex(text)
            FocusRing { zone: view.focusZone; index: view.focusIndex + 2; theme: view.theme; gap: 2; parentRadius: 8; takesKeys: hexField }
        }
    }
}
