import QtQuick
import QtQuick.Controls
import Quelo

// The filtered games as a grid of cards: cells as wide as the tile size allows, 30 apart, 0.7 as
// wide as high. With nothing to show, a line says why.
Item {
    id: gridArea

    property LibraryViewState library
    property QueloShellState shell
    property QueloTheme theme

    readonly property real cardWidth: library.gridCellWidth(width, library.gridTileSize)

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

        ScrollBar.vertical: ScrollBar {
            objectName: "libraryGridScrollBar"
            policy: ScrollBar.AlwaysOn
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
                onTap: gridArea.shell.handleGameSelection(model.game)
                onContextMenuRequested: windowPosition => gridArea.shell.gameContextMenu.showGameContextMenu(model.game, windowPosition)
                onHover: gridArea.shell.handleGameHover(model.game)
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
