import QtQuick
import Quelo.Kit

// The small mark of a game the player owns but has not installed: a download arrow on a dark
// disc, readable on any cover in every theme. Its cover is dimmed beside it (see GameCard).
Rectangle {
    property real size: 28

    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("Not installed")
    width: size
    height: size
    radius: size / 2
    color: Qt.rgba(0, 0, 0, 0.55)

    Icon {
        anchors.centerIn: parent
        name: "download"
        size: parent.size * 0.62
        color: "white"
    }
}
