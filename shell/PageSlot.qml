import QtQuick
import Quelo

// One page of the page area while it is shown or fading: the incoming page fades in with a slight
// overshoot, the outgoing one fades out, stops taking input and is then released.
Item {
    id: slot
    property alias sourceComponent: loader.sourceComponent
    readonly property Item page: loader.item

    anchors.fill: parent

    function fadeIn() {
        opacity = 0
        fadeInAnimation.start()
    }
    function fadeOutAndRelease() {
        enabled = false
        fadeInAnimation.stop()
        fadeOutAnimation.start()
    }

    Loader {
        id: loader
        anchors.fill: parent
    }

    NumberAnimation {
        id: fadeInAnimation
        target: slot
        property: "opacity"
        to: 1
        duration: 400
        easing.type: Easing.Bezier
        easing.bezierCurve: Easings.easeOutBack
    }
    NumberAnimation {
        id: fadeOutAnimation
        target: slot
        property: "opacity"
        to: 0
        duration: 400
        easing.type: Easing.Bezier
        easing.bezierCurve: Easings.easeIn
        onFinished: slot.destroy()
    }
}
