import QtQuick
import QtQuick.Controls
import Quelo.Model
import Quelo.Kit
import Quelo.Library

// List mode: the 24 consoles as folders, one open at a time.
ListView {
    id: list

    property LibraryViewState library
    property PageHost shell
    property QueloTheme theme

    objectName: "consoleFolderList"
    clip: true
    spacing: 15
    model: library.platformList
    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }

    // The folders' headers and the open folder's games, as the keyboard sees them.
    FocusZone {
        id: foldersZone
        objectName: "consoleFoldersZone"
        name: "consoleFolders"
        preferred: true
        active: list.enabled
        rows: list.library.folderFocusRows
        up: "libraryControls"
        onFocusChanged: {
            if (currentIndex >= 0)
                list.positionViewAtIndex(list.library.folderAtFocusIndex(currentIndex), ListView.Contain)
        }
    }

    EmptySpotArea {
        flickable: list
        onClicked: list.shell.dismissPopups()
    }

    delegate: ConsoleFolder {
        objectName: "folder_" + model.name
        width: ListView.view.width - 20
        name: model.name
        label: model.label
        pictureKind: model.pictureKind
        iconSource: model.iconSource
        fallbackLetter: model.fallbackLetter
        countText: model.countText
        open: list.library.expandedPlatform === model.name
        games: open ? list.library.expandedGames : null
        shell: list.shell
        theme: list.theme
        onHeaderClicked: list.library.toggleFolder(model.name)
        focusZone: foldersZone
        focusIndex: list.library.folderFocusIndex(model.index)
    }
}
