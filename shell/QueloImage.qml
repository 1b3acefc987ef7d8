import QtQuick
import Quelo

// A cover or picture through the program's image-source rule: scaled to cover its area (centred,
// cropped), loaded in the background at its shown size, with a fallback icon on a glass fill when
// it cannot be shown.
Item {
    id: root
    property string path
    property bool isCustom: false
    property QueloTheme theme

    readonly property var source: ImageSource.resolve(path, isCustom)
    readonly property bool failed: source.url.toString() === "" || picture.status === Image.Error

    clip: true

    Image {
        id: picture
        objectName: "queloImagePicture"
        anchors.fill: parent
        source: root.source.url
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        cache: true
        sourceSize: Qt.size(Math.ceil(root.width), Math.ceil(root.height))
        visible: !root.failed
    }

    Rectangle {
        objectName: "queloImageFallback"
        anchors.fill: parent
        visible: root.failed
        color: root.theme ? root.theme.glass : "transparent"

        Icon {
            objectName: "queloImageFallbackIcon"
            anchors.centerIn: parent
            name: root.source.fallbackIcon
            size: 50
            color: root.theme ? Tint.of(root.theme.text, 0.2) : "transparent"
        }
    }
}
