import QtQuick
import Qt5Compat.GraphicalEffects
import Quelo.Model
import Quelo.Kit

// The now-playing curtain over the whole window while a game runs: it fades in over 800 ms, takes
// every click, and shows the game's cover with a glow, its title and "Return to Quelo".
Rectangle {
    id: curtain
    property PageHost shell
    property QueloTheme theme
    property Game game

    // Over everything while the game runs: the keyboard reaches only "Return to Quelo".
    FocusZone {
        id: curtainZone
        objectName: "curtainZone"
        name: "nowPlaying"
        region: FocusZone.Region.layer
        count: 1
    }

    property real progress: 0
    opacity: progress
    color: "#F2000000"

    NumberAnimation on progress {
        from: 0
        to: 1
        duration: 800
        easing.type: Easing.Bezier
        easing.bezierCurve: Easings.easeInOut
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        preventStealing: true
        onWheel: wheel => wheel.accepted = true
    }

    Column {
        anchors.centerIn: parent

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 200
            height: 280

            RectangularGlow {
                objectName: "curtainGlow"
                anchors.fill: parent
                anchors.margins: -20
                glowRadius: 80
                spread: 0
                cornerRadius: 40 + glowRadius
                color: curtain.theme.active
                opacity: (0.5 * curtain.progress + 0.5) * 0.5
            }

            Rectangle {
                id: coverMask
                anchors.fill: parent
                radius: 20
                visible: false
            }

            QueloImage {
                id: cover
                objectName: "curtainCover"
                anchors.fill: parent
                path: curtain.game ? curtain.game.imagePath : ""
                isCustom: curtain.game ? curtain.game.isCustomImage : false
                theme: curtain.theme
                visible: false
            }

            OpacityMask {
                anchors.fill: parent
                source: cover
                maskSource: coverMask
            }
        }

        Item { width: 1; height: 50 }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Now Playing")
            color: "#80FFFFFF"
            font.pixelSize: 20
            font.letterSpacing: 3
        }

        Item { width: 1; height: 10 }

        Text {
            objectName: "curtainTitle"
            textFormat: Text.PlainText
            anchors.horizontalCenter: parent.horizontalCenter
            text: curtain.game ? curtain.game.title : ""
            color: "#FFFFFFFF"
            font.pixelSize: 40
            font.weight: Font.Bold
        }

        Item { width: 1; height: 60 }

        Rectangle {
            objectName: "returnToQueloButton"
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Return to Quelo")
            Accessible.onPressAction: curtain.shell.exitGame()
            anchors.horizontalCenter: parent.horizontalCenter
            width: returnRow.implicitWidth + 60
            height: returnRow.implicitHeight + 30
            radius: 30
            color: "#1AFFFFFF"
            border.width: 1
            border.color: "#4DFFFFFF"

            Row {
                id: returnRow
                anchors.centerIn: parent
                spacing: 10

                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "stop_rounded"
                    size: 24
                    color: "#FFFFFFFF"
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Return to Quelo")
                    color: "#FFFFFFFF"
                    font.pixelSize: 16
                    font.weight: Font.Bold
                }
            }

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: curtain.shell.exitGame()
            }
            FocusRing { zone: curtainZone; index: 0; theme: curtain.theme; gap: 3; parentRadius: 30; onActivated: curtain.shell.exitGame() }
        }
    }
}
