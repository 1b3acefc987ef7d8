import QtQuick
import Qt5Compat.GraphicalEffects
import Quelo.Model
import Quelo.Kit

// A buddy: its picture in a glowing circle. Hovering shows a red badge that removes it.
Item {
    id: bubble
    property Buddy buddy
    property QueloTheme theme
    signal remove()

    property bool isHovered: false

    width: 100
    height: 100

    RectangularGlow {
        anchors.fill: parent
        glowRadius: 15
        spread: 0
        cornerRadius: width / 2 + glowRadius
        color: Tint.of(bubble.theme.active, 0.2)
    }

    Item {
        id: pictureArea
        anchors.fill: parent
        layer.enabled: true
        layer.effect: OpacityMask {
            maskSource: Rectangle {
                width: pictureArea.width
                height: pictureArea.height
                radius: width / 2
            }
        }

        Image {
            id: picture
            objectName: "buddyPicture"
            // The whole picture, scaled down to fit when larger, never enlarged. Read afresh each
            // time so a picture deleted meanwhile shows as broken.
            readonly property real fit: Math.min(1, bubble.width / Math.max(1, implicitWidth),
                                                 bubble.height / Math.max(1, implicitHeight))
            anchors.centerIn: parent
            width: implicitWidth * fit
            height: implicitHeight * fit
            source: bubble.buddy ? ImageSource.resolve(bubble.buddy.imagePath, true).url : ""
            fillMode: Image.PreserveAspectFit
            smooth: true
            mipmap: true
            asynchronous: true
            cache: false
        }
    }

    Icon {
        objectName: "buddyBrokenImage"
        anchors.centerIn: parent
        visible: picture.status === Image.Error || picture.status === Image.Null
        name: "broken_image"
        size: 40
        color: Tint.of(bubble.theme.text, 0.3)
    }

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.width: 3
        border.color: Tint.of(bubble.theme.text, 0.2)
    }

    HoverHandler {
        onHoveredChanged: bubble.isHovered = hovered
    }

    Rectangle {
        objectName: "buddyRemoveBadge"
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Remove Buddy")
        anchors { top: parent.top; right: parent.right }
        visible: bubble.isHovered
        width: closeIcon.width + 12 + 4
        height: width
        radius: width / 2
        color: "#FFFF5252"
        border.width: 2
        border.color: bubble.theme.bg

        Icon {
            id: closeIcon
            anchors.centerIn: parent
            name: "close"
            size: 14
            color: "white"
        }

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: bubble.remove()
        }
    }
}
