import QtQuick
import QtQuick.Controls
import Quelo

// List mode: the 24 consoles as folders, one open at a time.
ListView {
    id: list

    property LibraryViewState library
    property QueloShellState shell
    property QueloTheme theme

    objectName: "consoleFolderList"
    clip: true
    spacing: 15
    model: library.platformList
    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }

    EmptySpotArea {
        flickable: list
        onClicked: list.shell.dismissPopups()
    }

    delegate: ConsoleFolder {
        objectName: "folder_" + model.name
        width: ListView.view.width - 20
        name: model.name
        pictureKind: model.pictureKind
        iconSource: model.iconSource
        fallbackLetter: model.fallbackLetter
        countText: model.countText
        open: list.library.expandedPlatform === model.name
        games: open ? list.library.expandedGames : null
        shell: list.shell
        theme: list.theme
        onHeaderClicked: list.library.toggleFolder(model.name)
    }
}
