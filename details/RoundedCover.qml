import QtQuick
import Quelo.Model
import Quelo.Kit

// A game's cover through the shell's image rule, clipped to rounded corners.
Item {
    id: root
    property Game game
    property QueloTheme theme
    property real radius: 20

    QueloImage {
        anchors.fill: parent
        path: root.game ? root.game.imagePath : ""
        isCustom: root.game ? root.game.isCustomImage : false
        theme: root.theme
        radius: root.radius
    }
}
