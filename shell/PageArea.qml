import QtQuick
import Quelo.Model
import Quelo.Details
import Quelo.Import
import Quelo.Shell

// The page area of the ready screen: the page of the current tab, made from the shell's table of
// pages and cross-faded whenever the tab or the view mode changes, with the detail overlay above it
// while a game is selected. A click that no control of the page takes closes the search field and
// the control centre.
Item {
    id: area
    property QueloShellState shell
    property QueloTheme theme

    Component { id: pageSlot; PageSlot {} }

    property PageSlot current: null
    readonly property Item currentPage: current ? current.page : null

    // Puts the shown page in a new slot; the old slot fades out, or stays until the new page,
    // made between frames, is ready.
    function showPage(animated) {
        const outgoing = area.current
        area.current = pageSlot.createObject(pages, { asynchronous: !animated && outgoing !== null })
        const page = area.shell.pages[area.shell.shownPage]
        if (page)
            area.current.show(page.component, { shell: area.shell, theme: Qt.binding(() => area.theme) })
        if (outgoing)
            animated ? outgoing.fadeOutAndRelease() : area.current.replace(outgoing)
        if (animated)
            area.current.fadeIn()
    }

    Component.onCompleted: showPage(false)

    Connections {
        target: area.shell
        function onPageKeyChanged() { area.showPage(true) }
        function onPageRemakeRequested() { area.showPage(false) }
    }

    // The library page asks for the import dialog; it stays open while the import makes the page afresh.
    Connections {
        target: area.currentPage
        ignoreUnknownSignals: true
        function onImportGamesRequested() { importDialog.openFresh() }
    }
    ImportDialog {
        id: importDialog
        theme: area.theme
    }

    MouseArea {
        objectName: "pageAreaBackground"
        anchors.fill: parent
        onClicked: area.shell.dismissPopups()
    }

    Item {
        id: pages
        objectName: "pages"
        anchors.fill: parent
    }

    Loader {
        objectName: "detailOverlayPlace"
        anchors.fill: parent
        active: area.shell.selectedGame !== null
        sourceComponent: Component {
            GameDetailOverlay {
                game: area.shell.selectedGame
                shell: area.shell
                theme: area.theme
                onClose: area.shell.closeDetails()
                onPlay: area.shell.launchGame(area.shell.selectedGame)
                onRemove: area.shell.removeSelectedGame()
            }
        }
    }
}
