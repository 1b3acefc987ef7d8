import QtQuick
import Quelo.Kit

// The small mark of a favourite on a game's cover: a red heart on a dark disc, readable on any
// cover in every theme.
Rectangle {
    property real size: 28

    width: size
    height: size
    radius: size / 2
    color: Qt.rgba(0, 0, 0, 0.45)

    Icon {
        anchors.centerIn: parent
        name: "favorite"
        size: parent.size * 0.6
        color: "#FFFF5252"
    }
}
