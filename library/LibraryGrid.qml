import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Quelo.Model
import Quelo.Kit
import Quelo.Library

// The filtered games as a grid of cards: cells as wide as the tile size allows, 30 apart, 0.7 as
// wide as high. With nothing to show, a line says why.
Item {
    id: gridArea

    property LibraryViewState library
    property PageHost shell
    property QueloTheme theme

    readonly property real cardWidth: library.gridCellWidth(width, library.gridTileSize)
    readonly property alias focusZone: gridZone

    // The cards as the keyboard sees them: as many columns as the grid shows.
    FocusZone {
        id: gridZone
        objectName: "libraryGridZone"
        name: "libraryGrid"
        preferred: true
        active: gridArea.enabled
        count: grid.visible ? grid.count : 0
        columns: gridArea.library.gridColumns(gridArea.width, gridArea.library.gridTileSize)
        left: "platformSidebar"
        up: "libraryControls"
        onFocusChanged: if (currentIndex >= 0) grid.positionViewAtIndex(currentIndex, GridView.Contain)
    }

    GridView {
        id: grid
        objectName: "libraryGrid"
        anchors.fill: parent
        // The spacing after the last column lies outside the page's content width.
        anchors.rightMargin: -gridArea.library.gridSpacing
        clip: true
        visible: gridArea.library.emptyGridText === ""
        model: gridArea.library.gridGames
        cellWidth: gridArea.cardWidth + gridArea.library.gridSpacing
        cellHeight: gridArea.cardWidth / gridArea.library.gridCellRatio + gridArea.library.gridSpacing
        // A row beyond each edge is made before it shows, so its covers are there when it does.
        cacheBuffer: cellHeight

        ScrollBar.vertical: ScrollBar {
            objectName: "libraryGridScrollBar"
            policy: ScrollBar.AlwaysOn
        }

        FlingPace {
            id: pace
            position: grid.contentY
            coverSpacing: grid.cellHeight / Math.max(1, gridZone.columns)
        }

        CoverAhead {
            model: gridArea.library.gridGames
            active: grid.visible
            waiting: pace.fast
            columns: gridZone.columns
            cellWidth: grid.cellWidth
            rowHeight: grid.cellHeight
            position: grid.contentY - grid.originY
            extent: grid.height
            decodeSize: ImageSource.decodeSize(gridArea.cardWidth, gridArea.cardWidth / gridArea.library.gridCellRatio)
            screenSize: Qt.size(Screen.width, Screen.height)
        }

        // A mouse wheel's notch moves the grid by rows (WheelStep), smoothly; a touchpad's
        // scrolling stays the view's own.
        WheelStep {
            id: wheelStep
            rowHeight: grid.cellHeight
        }
        NumberAnimation {
            id: wheelMove
            target: grid
            property: "contentY"
            duration: 200
            easing.type: Easing.OutCubic
        }
        WheelHandler {
            objectName: "libraryGridWheel"
            acceptedDevices: PointerDevice.Mouse
            onWheel: event => {
                const from = wheelMove.running ? wheelMove.to : grid.contentY
                wheelMove.stop()
                wheelMove.to = wheelStep.target(from, event.angleDelta.y, grid.originY,
                                                grid.originY + grid.contentHeight - grid.height)
                wheelMove.start()
            }
        }

        EmptySpotArea {
            flickable: grid
            onClicked: gridArea.shell.dismissPopups()
        }

        delegate: Item {
            width: grid.cellWidth
            height: grid.cellHeight
            z: card.isHovered ? 1 : 0

            GameCard {
                id: card
                objectName: "gameCard_" + index
                width: gridArea.cardWidth
                height: gridArea.cardWidth / gridArea.library.gridCellRatio
                game: model.game
                theme: gridArea.theme
                coverWaiting: pace.fast
                viewMoving: grid.moving || wheelMove.running
                isFocused: focusRing.visible
                onTap: {
                    gridZone.focusItem(index)
                    gridArea.shell.handleGameSelection(model.game)
                }
                onContextMenuRequested: windowPosition => gridArea.shell.showGameContextMenu(model.game, windowPosition)
                onHover: gridArea.shell.handleGameHover(model.game)

                FocusRing {
                    id: focusRing
                    zone: gridZone
                    index: model.index
                    theme: gridArea.theme
                    gap: -border.width
                    parentRadius: card.cornerRadius
                    onActivated: gridArea.shell.handleGameSelection(model.game)
                    onMenuRequested: gridArea.shell.showGameContextMenu(model.game, card.mapToItem(null, card.width / 2, card.height / 2))
                }
            }
        }
    }

    Text {
        objectName: "libraryEmptyText"
        textFormat: Text.PlainText
        anchors.centerIn: parent
        visible: !grid.visible
        text: gridArea.library.emptyGridText
        color: Tint.of(gridArea.theme.text, 0.5)
        font.pixelSize: 18
    }
}
