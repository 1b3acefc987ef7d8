import QtQuick
import Qt5Compat.GraphicalEffects
import Quelo

// The colour picker: a saturation/value square, a hue bar and a hex field, kept in step by the
// HsvPicker state. `picked` is the colour it stands on.
Column {
    id: view
    property color initial
    property color accent
    property color textColor
    // The colour behind the picker, for the hex field's label.
    property color backing
    readonly property color picked: state.picked

    spacing: 16

    HsvPicker {
        id: state
        initial: view.initial
    }

    Item {
        id: square
        objectName: "svSquare"
        width: view.width
        height: state.squareHeight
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

    Item {
        id: hueBar
        objectName: "hueBar"
        width: view.width
        height: 16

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
        }
    }
}
