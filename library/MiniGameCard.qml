import QtQuick
import Qt5Compat.GraphicalEffects
import Quelo.Model
import Quelo.Kit

// A small cover in an open console folder: the cover, a fade and up to two lines of title; dimmed,
// with a small mark, for a game the player owns but has not installed.
Item {
    id: mini
    Accessible.role: Accessible.Button
    Accessible.name: mini.game ? mini.game.title + ", " + mini.game.console : ""
    Accessible.onPressAction: mini.tap()

    property Game game
    property QueloTheme theme
    // Its view flings past too fast for the cover to be worth decoding yet.
    property bool coverWaiting: false
    signal tap()
    // A secondary button went down: the game's context menu belongs at this point (window coordinates).
    signal contextMenuRequested(point windowPosition)

    width: 110

    RectangularGlow {
        anchors.fill: parent
        anchors.topMargin: 4
        anchors.bottomMargin: -4
        glowRadius: 10
        cornerRadius: 12 + glowRadius
        color: Qt.rgba(0, 0, 0, 0.2)
    }

    Item {
        anchors.fill: parent
        clip: true  // a title too long for the tile stays inside it

        QueloImage {
            anchors.fill: parent
            path: mini.game ? mini.game.imagePath : ""
            isCustom: mini.game ? mini.game.isCustomImage : false
            theme: mini.theme
            radius: 12
            waiting: mini.coverWaiting
        }

        Rectangle {
            anchors.fill: parent
            radius: 12
            gradient: Gradient {
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.8) }
            }
        }

        Rectangle {
            objectName: "miniGameCardDim"
            anchors.fill: parent
            visible: mini.game ? mini.game.notInstalled : false
            radius: 12
            color: Qt.rgba(0, 0, 0, 0.5)
        }

        Text {
            objectName: "miniGameCardTitle"
            textFormat: Text.PlainText
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 8
            text: mini.game ? mini.game.title : ""
            color: "white"
            font.pixelSize: 10
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }

        Row {
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 6
            layoutDirection: Qt.RightToLeft
            spacing: 4
            FavouriteMark {
                objectName: "miniGameCardFavouriteMark"
                size: 20
                visible: mini.game ? mini.game.isFavourite : false
            }
            NotInstalledMark {
                objectName: "miniGameCardNotInstalledMark"
                size: 20
                visible: mini.game ? mini.game.notInstalled : false
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: "transparent"
        border.width: 1
        border.color: Tint.of(mini.theme.text, 0.2)
    }

    GlassPointerArea {
        objectName: "miniGameCardPointer"
        anchors.fill: parent
        hoverEnabled: false
        acceptsSecondary: true
        onCompleted: mini.tap()
        onSecondaryPressed: windowPosition => mini.contextMenuRequested(windowPosition)
    }
}
