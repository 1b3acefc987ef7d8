import QtQuick
import Qt5Compat.GraphicalEffects
import Quelo.Platform
import Quelo.Model
import Quelo.Kit

// The glowing "Play" pill of the detail panel; "Install" for a game the player owns but has not
// installed, which its store then installs.
Item {
    id: root
    Accessible.role: Accessible.Button
    Accessible.name: label.text
    Accessible.onPressAction: root.clicked()
    objectName: "detailPlayButton"

    property QueloTheme theme
    property bool install: false
    signal clicked()

    implicitWidth: pill.width
    implicitHeight: pill.height

    RectangularGlow {
        anchors.fill: pill
        glowRadius: 15
        cornerRadius: pill.radius + glowRadius
        color: Tint.of(root.theme.active, 0.4)
        Behavior on color { ColorAnimation { duration: 300 } }
    }

    Rectangle {
        id: pill
        width: content.implicitWidth + 60
        height: content.implicitHeight + 30
        radius: height / 2
        color: root.theme.active
        Behavior on color { ColorAnimation { duration: 300 } }

        Row {
            id: content
            anchors.centerIn: parent
            spacing: 8

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: root.install ? "download_rounded" : "play_arrow_rounded"
                color: root.theme.bg
                Behavior on color { ColorAnimation { duration: 300 } }
            }
            Text {
                id: label
                anchors.verticalCenter: parent.verticalCenter
                text: root.install ? qsTr("Install") : qsTr("Play")
                color: root.theme.bg
                font.pixelSize: 18
                font.bold: true
                Behavior on color { ColorAnimation { duration: 300 } }
            }
        }
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
        onHoveredChanged: if (hovered) QueloAudio.selectionClick()
    }
    TapHandler { onTapped: root.clicked() }
}
