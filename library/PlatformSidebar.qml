import QtQuick
import Quelo.Model
import Quelo.Kit
import Quelo.Library

// The grid's console sidebar: a scrolling column of the 24 platforms; a click filters the grid.
ListView {
    id: sidebar

    property LibraryViewState library
    property PageHost shell
    property QueloTheme theme

    width: 90
    clip: true
    spacing: 20
    model: library.platformList
    // Room for the focus ring of the first and last tile.
    topMargin: 5
    bottomMargin: 5

    FocusZone {
        id: sidebarZone
        name: "platformSidebar"
        active: sidebar.enabled
        count: sidebar.count
        columns: 1
        up: "libraryControls"
        right: "libraryGrid"
        onFocusChanged: if (currentIndex >= 0) sidebar.positionViewAtIndex(currentIndex, ListView.Contain)
    }

    EmptySpotArea {
        flickable: sidebar
        onClicked: sidebar.shell.dismissPopups()
    }

    delegate: Item {
        width: sidebar.width
        height: 80

        PlatformTile {
            objectName: "platformTile_" + model.name
            Accessible.name: model.label
            anchors.horizontalCenter: parent.horizontalCenter
            pictureKind: model.pictureKind
            iconSource: model.iconSource
            fallbackLetter: model.fallbackLetter
            selected: sidebar.library.selectedPlatform === model.name
            theme: sidebar.theme
            onClicked: sidebar.library.selectPlatform(model.name)
            FocusRing { zone: sidebarZone; index: model.index; theme: sidebar.theme; gap: 1; parentRadius: 20; onActivated: parent.clicked() }
        }
    }
}
