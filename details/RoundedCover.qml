import QtQuick
import Qt5Compat.GraphicalEffects
import Quelo

// A game's cover through the shell's image rule, clipped to rounded corners.
Item {
    id: root
    property Game game
    property QueloTheme theme
    property real radius: 20

    QueloImage {
        id: cover
        anchors.fill: parent
        path: root.game ? root.game.imagePath : ""
        isCustom: root.game ? root.game.isCustomImage : false
        theme: root.theme
        visible: false
    }

    Rectangle {
        id: shape
        anchors.fill: parent
        radius: root.radius
        visible: false
    }

    OpacityMask {
        anchors.fill: parent
        source: cover
        maskSource: shape
    }
}
