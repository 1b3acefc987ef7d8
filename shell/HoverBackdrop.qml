import QtQuick
import Quelo.Model
import Quelo.Kit

// The hovered game's picture over the whole window. A new picture cross-fades with the old one;
// hovering another game with the same picture keeps it without a fade.
Item {
    id: backdrop
    property Game game
    property QueloTheme theme
    property real strength: 0.2

    readonly property string key: game ? "game:" + game.imagePath : ""
    property int front: 0
    readonly property var layers: [first, second]

    onKeyChanged: {
        const incoming = layers[1 - front]
        const outgoing = layers[front]
        incoming.shown = key !== ""
        if (game) {
            incoming.path = game.imagePath
            incoming.isCustom = game.isCustomImage
        }
        front = 1 - front
        fadeOut.target = outgoing
        fadeIn.target = incoming
        fadeOut.restart()
        fadeIn.restart()
    }

    component Layer: QueloImage {
        property bool shown: false
        anchors.fill: parent
        theme: backdrop.theme
        opacity: 0
        visible: shown && opacity > 0
    }
    Layer { id: first; objectName: "backdropFirst" }
    Layer { id: second; objectName: "backdropSecond" }

    NumberAnimation {
        id: fadeIn
        property: "opacity"
        to: backdrop.strength
        duration: 600
        easing.type: Easing.Bezier
        easing.bezierCurve: Easings.easeIn
    }
    NumberAnimation {
        id: fadeOut
        property: "opacity"
        to: 0
        duration: 600
        easing.type: Easing.Bezier
        easing.bezierCurve: Easings.easeOut
    }
}
