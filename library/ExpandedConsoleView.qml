import QtQuick
import Quelo.Model
import Quelo.Kit
import Quelo.Library

// One console opened from the carousel: a header that leads back, then its games as a row of cards.
// It shows the console that was open when it was made, also while it fades out after going back.
Item {
    id: expanded

    property LibraryViewState library
    property PageHost shell
    property QueloTheme theme

    objectName: "expanded_carousel_" + opened.platform

    ExpandedConsoleState {
        id: opened
        library: expanded.library
    }

    // The way back, then the row of cards.
    FocusZone {
        id: openedZone
        objectName: "expandedConsoleZone"
        name: "expandedConsole"
        preferred: true
        active: expanded.enabled
        rows: row.count > 0 ? [1, row.count] : [1]
        up: "libraryControls"
        onFocusChanged: if (currentIndex > 0) row.positionViewAtIndex(currentIndex - 1, ListView.Contain)
    }

    Item {
        id: header
        objectName: "expandedHeader"
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Back")
        Accessible.onPressAction: expanded.library.closeConsole()
        width: parent.width
        height: 48

        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 15

            Rectangle {
                objectName: "expandedBackButton"
                anchors.verticalCenter: parent.verticalCenter
                width: 44
                height: 44
                radius: 12
                color: Tint.of(expanded.theme.text, 0.1)

                Icon {
                    anchors.centerIn: parent
                    name: "arrow_back_rounded"
                    color: expanded.theme.text
                }
                FocusRing { zone: openedZone; index: 0; theme: expanded.theme; gap: 2; parentRadius: 12; onActivated: expanded.library.closeConsole() }
            }

            PlatformPicture {
                anchors.verticalCenter: parent.verticalCenter
                width: 40
                height: 40
                kind: opened.pictureKind
                iconSource: opened.iconSource
                fallbackLetter: opened.fallbackLetter
                theme: expanded.theme
                allIconSize: 40
                allIconColor: expanded.theme.active
                cornerRadius: 8
                letterSize: 18
                letterColor: expanded.theme.text
                letterBackground: Tint.of(expanded.theme.text, 0.1)
            }

            Text {
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
                objectName: "expandedName"
                text: opened.platformLabel
                color: expanded.theme.text
                font.pixelSize: 28
                font.bold: true
            }

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: countText.implicitWidth + 24
                height: countText.implicitHeight + 10
                radius: 12
                color: Tint.of(expanded.theme.active, 0.2)

                Text {
                    id: countText
                    objectName: "expandedCount"
                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    text: opened.countText
                    color: expanded.theme.active
                    font.pixelSize: 14
                    font.bold: true
                }
            }
        }

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: expanded.library.closeConsole()
        }
    }

    ListView {
        id: row
        objectName: "expandedGames"
        anchors.top: header.bottom
        anchors.topMargin: 30
        anchors.bottom: parent.bottom
        width: parent.width
        orientation: ListView.Horizontal
        spacing: 30
        clip: true
        visible: count > 0
        model: opened.games

        FlingPace {
            id: pace
            position: row.contentX
            coverSpacing: row.count > 0 ? row.contentWidth / row.count : 0
        }

        EmptySpotArea {
            flickable: row
            onClicked: expanded.shell.dismissPopups()
        }

        delegate: GameCard {
            objectName: "expandedGameCard_" + index
            width: 260
            height: row.height - 20
            game: model.game
            theme: expanded.theme
            coverWaiting: pace.fast
            isFocused: cardRing.visible
            onTap: {
                openedZone.focusItem(index + 1)
                expanded.shell.handleGameSelection(model.game)
            }
            onContextMenuRequested: windowPosition => expanded.shell.showGameContextMenu(model.game, windowPosition)
            onHover: expanded.shell.handleGameHover(model.game)
            FocusRing {
                id: cardRing
                zone: openedZone; index: model.index + 1; theme: expanded.theme; gap: -3; parentRadius: parent.cornerRadius
                onActivated: expanded.shell.handleGameSelection(model.game)
                onMenuRequested: expanded.shell.showGameContextMenu(model.game, parent.mapToItem(null, parent.width / 2, parent.height / 2))
            }
        }
    }

    Text {
        anchors.centerIn: row
        visible: !row.visible
        text: qsTr("No games here.")
        color: Tint.of(expanded.theme.text, 0.5)
        font.pixelSize: 18
    }
}
