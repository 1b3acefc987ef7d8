import QtQuick
import Quelo.Model
import Quelo.Kit

// A cover or picture through the program's image-source rule: scaled to cover its area (centred,
// cropped), loaded in the background at its shown size, with a fallback icon on a glass fill when
// it cannot be shown. With a corner radius the picture and the fallback have rounded corners.
// While `waiting` (its view flings past too fast) a picture not yet asked for is not asked for;
// it is asked for once the view slows down, and then kept. The picture is decoded for `decodeFor`,
// its own size unless told otherwise: an owner that insets it a little for a moment (a hovered
// card) keeps the size it rests at, so the picture stays as it is.
Item {
    id: root
    property string path
    property bool isCustom: false
    property QueloTheme theme
    property real radius: 0
    property bool waiting: false
    property size decodeFor: Qt.size(width, height)
    // With rounded corners: the picture darkened towards its bottom, to this opacity of black.
    property real fade: 0

    readonly property var source: ImageSource.resolve(path, isCustom)
    // The size the picture is decoded at; nothing is asked for while it is empty.
    readonly property size decodeSize: ImageSource.decodeSize(decodeFor.width, decodeFor.height)
    property bool asked: false
    Component.onCompleted: asked = !waiting
    onWaitingChanged: if (!waiting) asked = true
    readonly property bool failed: asked && (source.url.toString() === "" || picture.status === Image.Error)
    // The picture is on screen.
    readonly property bool shown: picture.status === Image.Ready

    // The rounded picture's shader crops by itself; a clip would keep the cards of a grid from
    // being drawn together.
    clip: radius <= 0

    Image {
        id: picture
        objectName: "queloImagePicture"
        anchors.fill: parent
        source: root.asked && root.decodeSize.width > 0 ? root.source.url : ""
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        cache: true
        sourceSize: root.decodeSize
        visible: !root.failed && root.radius <= 0
    }

    // Rounded corners come from a shader that samples the loaded picture directly, so a grid of
    // covers needs no offscreen layer or mask per cover.
    ShaderEffect {
        objectName: "queloImageRounded"
        anchors.fill: parent
        visible: root.radius > 0 && picture.status === Image.Ready

        property Item source: picture
        property size itemSize: Qt.size(width, height)
        property size pictureSize: Qt.size(picture.implicitWidth, picture.implicitHeight)
        property real radius: root.radius
        property real fade: root.fade
        fragmentShader: "RoundedPicture.frag.qsb"
    }

    Rectangle {
        objectName: "queloImageFallback"
        anchors.fill: parent
        visible: root.failed
        radius: root.radius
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
