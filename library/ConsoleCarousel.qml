import QtQuick
import Quelo.Model
import Quelo.Kit
import Quelo.Library

// Carousel mode: the 24 consoles as pages, each 0.35 of the width, the nearest to the centre full
// size and the others shrinking with their distance. It opens on the page the library remembers
// and follows it.
ListView {
    id: carousel

    property LibraryViewState library
    property PageHost shell
    property QueloTheme theme

    readonly property real pageWidth: width * 0.35
    readonly property bool laidOut: width > 0

    objectName: "consoleCarousel"
    orientation: ListView.Horizontal
    snapMode: ListView.SnapToItem
    highlightRangeMode: ListView.StrictlyEnforceRange
    preferredHighlightBegin: (width - pageWidth) / 2
    preferredHighlightEnd: (width + pageWidth) / 2
    highlightMoveDuration: 300
    boundsBehavior: Flickable.DragAndOvershootBounds
    model: library.platformList

    // The consoles as one row for the keyboard; the focused one is the centred page.
    FocusZone {
        id: carouselZone
        objectName: "consoleCarouselZone"
        name: "consoleCarousel"
        preferred: true
        active: carousel.enabled
        count: carousel.count
        up: "libraryControls"
        onFocusChanged: if (currentIndex >= 0) carousel.currentIndex = currentIndex
    }

    EmptySpotArea {
        flickable: carousel
        onClicked: carousel.shell.dismissPopups()
    }

    ConsoleCarouselState {
        id: paging
        library: carousel.library
        laidOut: carousel.laidOut
        onScreen: carousel.enabled
        onPlaceOnPage: page => {
            carousel.positionViewAtIndex(page, ListView.Center)
            carousel.currentIndex = page
        }
        onMoveToPage: page => carousel.currentIndex = page
    }
    onCurrentIndexChanged: {
        paging.centre(currentIndex)
        if (carouselZone.currentIndex >= 0)
            carouselZone.focusItem(currentIndex)
    }

    delegate: Item {
        id: page
        width: carousel.pageWidth
        height: carousel.height

        // The strip's fractional page position, seen from this page: its index plus its distance
        // from the centre, in pages.
        readonly property real position: carousel.laidOut
            ? index + (carousel.contentX + carousel.preferredHighlightBegin - x) / carousel.pageWidth : index
        readonly property size cardSize: carousel.library.carouselCardSize(position, index, Qt.size(width, height))

        ConsoleCarouselCard {
            objectName: "carouselCard_" + model.name
            anchors.centerIn: parent
            width: page.cardSize.width
            height: page.cardSize.height
            name: model.name
            label: model.label
            pictureKind: model.pictureKind
            pictureSide: carousel.library.carouselPictureSide(model.pictureKind)
            iconSource: model.iconSource
            fallbackLetter: model.fallbackLetter
            countText: model.countText
            theme: carousel.theme
            onClicked: carousel.library.openConsole(model.name)
            FocusRing { zone: carouselZone; index: model.index; theme: carousel.theme; gap: -3; parentRadius: 30; onActivated: parent.clicked() }
        }
    }
}
