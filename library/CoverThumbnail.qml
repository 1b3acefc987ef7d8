import QtQuick
import Qt5Compat.GraphicalEffects
import Quelo.Kit

// A 40 x 56 preview of a cover address with rounded corners; empty space when it cannot be loaded.
Item {
    id: thumbnail
    property string address
    width: 40
    height: 56

    Rectangle {
        id: mask
        anchors.fill: parent
        radius: 6
        visible: false
    }
    Image {
        id: picture
        anchors.fill: parent
        // Through the program's capped loader, like every web picture.
        source: ImageSource.resolve(thumbnail.address, false).url
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        sourceSize: Qt.size(80, 112)
        visible: false
    }
    OpacityMask {
        anchors.fill: parent
        source: picture
        maskSource: mask
        visible: picture.status === Image.Ready
    }
}
