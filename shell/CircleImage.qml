import QtQuick
import Qt5Compat.GraphicalEffects

// A picture scaled to cover a circle and clipped to it. Shows nothing while the address is empty
// or the picture cannot be loaded (see `loaded`).
Item {
    id: circle
    property url source
    readonly property bool loaded: source.toString() !== "" && picture.status === Image.Ready

    Image {
        id: picture
        anchors.fill: parent
        source: circle.source
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        sourceSize: Qt.size(Math.ceil(circle.width * 2), Math.ceil(circle.height * 2))
        visible: false
    }
    Rectangle {
        id: mask
        anchors.fill: parent
        radius: width / 2
        visible: false
    }
    OpacityMask {
        anchors.fill: parent
        source: picture
        maskSource: mask
        visible: circle.loaded
    }
}
