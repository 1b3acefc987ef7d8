import QtQuick
import Qt5Compat.GraphicalEffects

// Wrapping text that fades out where it runs past the bottom of its area.
Item {
    id: area
    property alias text: label.text
    property alias color: label.color
    property int pixelSize: 14
    readonly property bool overflows: label.height > area.height

    clip: true

    Text {
        id: label
        textFormat: Text.PlainText
        width: area.width
        wrapMode: Text.Wrap
        font.pixelSize: area.pixelSize
    }

    layer.enabled: overflows
    layer.effect: OpacityMask {
        maskSource: Rectangle {
            width: area.width
            height: area.height
            gradient: Gradient {
                GradientStop { position: 0.0; color: "black" }
                GradientStop { position: 0.6; color: "black" }
                GradientStop { position: 1.0; color: "transparent" }
            }
        }
    }
}
