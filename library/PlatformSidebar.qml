import QtQuick
import Quelo

// The grid's console sidebar: a scrolling column of the 24 platforms; a click filters the grid.
ListView {
    id: sidebar

    property LibraryViewState library
    property QueloShellState shell
    property QueloTheme theme

    width: 90
    clip: true
    spacing: 20
    model: library.platformList

    EmptySpotArea {
        flickable: sidebar
        onClicked: sidebar.shell.dismissPopups()
    }

    delegate: Item {
        width: sidebar.width
        height: 80

        PlatformTile {
            objectName: "platformTile_" + model.name
            anchors.horizontalCenter: parent.horizontalCenter
            pictureKind: model.pictureKind
            iconSource: model.iconSource
            fallbackLetter: model.fallbackLetter
            selected: sidebar.library.selectedPlatform === model.name
            theme: sidebar.theme
            onClicked: sidebar.library.selectPlatform(model.name)
        }
    }
}
