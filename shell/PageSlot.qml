import QtQuick
import Quelo.Kit

// One page of the page area while it is shown or fading: the incoming page fades in with a slight
// overshoot, the outgoing one fades out, stops taking input and is then released. A page made
// afresh in place of another is made a little at a time between frames, while the one it
// replaces stays on screen until it is ready.
Item {
    id: slot
    property alias asynchronous: loader.asynchronous
    readonly property Item page: loader.item
    property Item replacedSlot: null

    anchors.fill: parent

    // Makes the page from its QML file; `properties` are set before it is complete.
    function show(component, properties) {
        loader.setSource(component, properties)
    }
    function fadeIn() {
        opacity = 0
        fadeInAnimation.start()
    }
    function fadeOutAndRelease() {
        enabled = false
        releaseReplaced()
        fadeInAnimation.stop()
        fadeOutAnimation.start()
    }
    // Takes the place of `previous`, which goes once this page is made.
    function replace(previous) {
        replacedSlot = previous
        if (loader.status !== Loader.Loading)
            releaseReplaced()
    }
    function releaseReplaced() {
        if (replacedSlot)
            replacedSlot.destroy()
        replacedSlot = null
    }
    Component.onDestruction: releaseReplaced()

    Loader {
        id: loader
        anchors.fill: parent
        onLoaded: slot.releaseReplaced()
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
