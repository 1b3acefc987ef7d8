import QtQuick
import Qt5Compat.GraphicalEffects
import Quelo.Model
import Quelo.Kit

// One cover of the picker: the picture cropped to the tile with rounded corners, a spinner while
// it loads and a broken-image sign when it cannot be loaded (still clickable).
Item {
    id: tile
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Cover")
    Accessible.onPressAction: tile.tap()
    property string address
    property QueloTheme theme
    signal tap()

    readonly property bool loading: picture.status !== Image.Ready && picture.status !== Image.Error

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: Tint.of(tile.theme.text, 0.1)
        visible: picture.status !== Image.Ready
    }

    Rectangle {
        id: mask
        anchors.fill: parent
        radius: 12
        visible: false
    }

    Image {
        id: picture
        objectName: "coverTileImage"
        anchors.fill: parent
        // Through the program's capped loader, like every web picture.
        source: ImageSource.resolve(tile.address, false).url
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        sourceSize: Qt.size(Math.ceil(width), Math.ceil(height))
        visible: false
    }

    OpacityMask {
        anchors.fill: parent
        source: picture
        maskSource: mask
        visible: picture.status === Image.Ready
    }

    ProgressRing {
        anchors.centerIn: parent
        size: 24
        strokeWidth: 2
        color: tile.theme.active
        visible: tile.loading
    }

    Icon {
        objectName: "coverTileBroken"
        anchors.centerIn: parent
        name: "broken_image"
        size: 36
        color: Tint.of(tile.theme.text, 0.3)
        visible: picture.status === Image.Error
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: tile.tap()
    }
}
