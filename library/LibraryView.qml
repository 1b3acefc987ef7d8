import QtQuick
import Quelo.Model
import Quelo.Kit
import Quelo.Details
import Quelo.Library

// The library page: a heading with rescan and (in grid mode) the tile size, the category chips,
// "Import Games" and "Add Game", then the games in the shell's view mode: a grid with a console
// sidebar, console folders, or a console carousel. The page keeps the view mode it was made in:
// the shell makes it afresh when the number of games or the view mode changes, so the import
// dialog, which outlives an import, is the page area's: the page only asks for it.
Item {
    id: page

    property PageHost shell
    property QueloTheme theme

    readonly property bool gridMode: viewState.viewMode === ViewModes.ViewMode.grid
    readonly property alias library: viewState

    objectName: "libraryView"
    signal importGamesRequested()

    LibraryViewState {
        id: viewState
        objectName: "libraryViewState"
        searchQuery: page.shell.searchQuery
        gameActions: page.shell
        viewMode: page.shell.viewMode  // taken as the page is made, not followed
        takesAddedGames: false  // the page area makes a new page when games are added
        onAddGameDialogRequested: addGameDialog.openForNewGame()
        onImportDialogRequested: page.importGamesRequested()
    }

    AddGameDialog {
        id: addGameDialog
        theme: page.theme
    }

    // The console before or after (Ctrl+Page Up / Down, which a controller's shoulder buttons
    // type); a page that fades out leaves them to the new one.
    Connections {
        target: page.shell
        enabled: page.enabled
        function onConsoleStepRequested(step) { viewState.stepConsole(step) }
    }

    // The heading's buttons and the row of chips and calls to action, as the keyboard sees them.
    FocusZone {
        id: headingZone
        name: "libraryHeading"
        active: page.enabled
        count: page.gridMode ? 4 : 3
        down: "libraryControls"
    }
    FocusZone {
        id: controlsZone
        name: "libraryControls"
        active: page.enabled
        // With no game to show, the focus starts here, on the way to "Add Game".
        preferred: page.gridMode && viewState.emptyGridText !== ""
        count: (page.gridMode ? viewState.categories.length : 0) + 2
        up: "libraryHeading"
        down: viewState.contentFocusZone
    }
    readonly property int firstCallIndex: page.gridMode ? viewState.categories.length : 0

    // Leaving the page clears the hovered game.
    HoverHandler {
        onHoveredChanged: if (!hovered) page.shell.handleGameHover(null)
    }

    Item {
        id: headingRow
        x: 50
        width: parent.width - 100
        height: 44

        StaticText {
            objectName: "libraryHeading"
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            text: viewState.heading
            color: Tint.of(page.theme.text, 0.8)
            font.pixelSize: 24
            font.weight: Font.DemiBold
        }

        Row {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 12

            StaticText {
                objectName: "libraryCoversText"
                anchors.verticalCenter: parent.verticalCenter
                visible: text !== ""
                text: MissingCovers.statusText
                textFormat: Text.PlainText
                color: Tint.of(page.theme.text, 0.6)
                font.pixelSize: 13
            }
            GlassIconButton {
                objectName: "findCoversButton"
                anchors.verticalCenter: parent.verticalCenter
                icon: MissingCovers.running ? "close" : "image_search"
                tooltip: MissingCovers.running ? qsTr("Stop finding covers") : qsTr("Find Missing Covers")
                theme: page.theme
                onTap: MissingCovers.running ? MissingCovers.cancel() : MissingCovers.start()
                FocusRing { zone: headingZone; index: 0; theme: page.theme; parentRadius: 20; onActivated: parent.tap() }
            }
            GlassIconButton {
                objectName: "rescanButton"
                anchors.verticalCenter: parent.verticalCenter
                icon: "refresh_rounded"
                tooltip: qsTr("Rescan library")
                theme: page.theme
                onTap: viewState.rescan()
                FocusRing { zone: headingZone; index: 1; theme: page.theme; parentRadius: 20; onActivated: parent.tap() }
            }
            SortControl {
                objectName: "sortControl"
                anchors.verticalCenter: parent.verticalCenter
                library: viewState
                theme: page.theme
                focusZone: headingZone
                focusIndex: 2
            }
            Icon {
                anchors.verticalCenter: parent.verticalCenter
                visible: page.gridMode
                name: "grid_view"
                size: 16
                color: Tint.of(page.theme.text, 0.5)
            }
            TileSizeSlider {
                objectName: "tileSizeSlider"
                anchors.verticalCenter: parent.verticalCenter
                visible: page.gridMode
                library: viewState
                theme: page.theme
                focusZone: headingZone
                focusIndex: 3
            }
        }
    }

    Item {
        id: controlRow
        x: 50
        anchors.top: headingRow.bottom
        anchors.topMargin: 20
        width: parent.width - 100
        height: 44

        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10
            visible: page.gridMode

            Repeater {
                model: viewState.categories
                CategoryChip {
                    id: chip
                    required property int index
                    required property string modelData
                    objectName: "categoryChip_" + modelData
                    text: viewState.label(modelData)
                    selected: viewState.selectedCategory === modelData
                    theme: page.theme
                    onClicked: viewState.selectCategory(modelData)
                    FocusRing { zone: controlsZone; index: chip.index; theme: page.theme; parentRadius: 20; onActivated: chip.clicked() }
                }
            }
        }

        Row {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 12

            ImportGamesButton {
                objectName: "importGamesButton"
                theme: page.theme
                onClicked: viewState.showImportDialog()
                FocusRing { zone: controlsZone; index: page.firstCallIndex; theme: page.theme; parentRadius: 15; onActivated: parent.clicked() }
            }
            AddGameButton {
                objectName: "addGameButton"
                theme: page.theme
                onClicked: viewState.showAddGameDialog()
                FocusRing { zone: controlsZone; index: page.firstCallIndex + 1; theme: page.theme; parentRadius: 15; onActivated: parent.clicked() }
            }
        }
    }

    Loader {
        objectName: "libraryContent"
        x: 50
        anchors.top: controlRow.bottom
        anchors.topMargin: 20
        anchors.bottom: parent.bottom
        width: parent.width - 100
        sourceComponent: page.gridMode ? gridContent
                       : viewState.viewMode === ViewModes.ViewMode.list ? folderContent : carouselContent
    }

    Component {
        id: gridContent
        Item {
            PlatformSidebar {
                id: sidebar
                objectName: "platformSidebar"
                height: parent.height
                library: viewState
                shell: page.shell
                theme: page.theme
            }
            LibraryGrid {
                anchors.left: sidebar.right
                anchors.leftMargin: 30
                anchors.right: parent.right
                height: parent.height
                library: viewState
                shell: page.shell
                theme: page.theme
            }
        }
    }

    Component {
        id: folderContent
        ConsoleFolderList {
            library: viewState
            shell: page.shell
            theme: page.theme
        }
    }

    Component {
        id: carouselContent
        CarouselContent {
            library: viewState
            shell: page.shell
            theme: page.theme
        }
    }
}
