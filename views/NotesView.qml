import QtQuick
import QtQuick.Controls
import Quelo.Model
import Quelo.Kit
import Quelo.Views

// The notes page: a header with "New Note" and every note as a card in a grid, newest first.
Item {
    id: page
    objectName: "notesView"
    property PageHost shell
    property QueloTheme theme

    NotesViewState {
        id: notesState
        objectName: "notesViewState"
    }

    // "New Note", then the cards as a grid as wide as the page shows it.
    FocusZone {
        id: newNoteZone
        name: "notesHeader"
        active: page.enabled
        count: 1
        down: "notesGrid"
    }
    FocusZone {
        id: notesZone
        objectName: "notesZone"
        name: "notesGrid"
        preferred: true
        active: page.enabled
        count: notesState.notes.count
        columns: notesState.columnsFor(grid.width - 100)
        up: "notesHeader"
        onFocusChanged: if (currentIndex >= 0) grid.positionViewAtIndex(currentIndex, GridView.Contain)
    }

    Item {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: 50; rightMargin: 50 }
        height: newNoteButton.height

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("My Notes")
            color: Tint.of(page.theme.text, 0.8)
            font.pixelSize: 24
            font.weight: 600
        }

        Rectangle {
            id: newNoteButton
            objectName: "newNoteButton"
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("New Note")
            Accessible.onPressAction: notesState.showNoteDialog()
            anchors.right: parent.right
            width: buttonRow.implicitWidth + 40
            height: buttonRow.implicitHeight + 24
            radius: 15
            color: page.theme.active

            Row {
                id: buttonRow
                anchors.centerIn: parent
                spacing: 8
                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "add"
                    size: 20
                    color: page.theme.bg
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("New Note")
                    color: page.theme.bg
                    font.pixelSize: 14
                    font.weight: 600
                }
            }

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: notesState.showNoteDialog()
            }
            FocusRing { zone: newNoteZone; index: 0; theme: page.theme; parentRadius: 15; onActivated: notesState.showNoteDialog() }
        }
    }

    // Cards are made only for the rows on screen. Each cell holds a tile and the spacing after it,
    // and its card sits 50 in from the cell's left edge: the first column starts 50 from the page's
    // edge and the last one ends 50 before the other.
    GridView {
        id: grid
        objectName: "notesGrid"
        anchors { left: parent.left; right: parent.right; top: header.bottom; topMargin: 40; bottom: parent.bottom }
        clip: true
        currentIndex: -1
        model: notesState.notes
        readonly property real tileWidth: notesState.tileWidthFor(width - 100)
        cellWidth: tileWidth + 25
        cellHeight: tileWidth / 1.2 + 25
        ScrollBar.vertical: ScrollBar {
            policy: ScrollBar.AlwaysOn
            rightPadding: 20
        }

        // Empty spots close the search field and the control centre, as elsewhere in the page area.
        EmptySpotArea {
            flickable: grid
            onClicked: page.shell.dismissPopups()
        }

        delegate: Item {
            id: cell
            required property var record
            required property int index
            width: grid.cellWidth
            height: grid.cellHeight

            NoteCard {
                objectName: "noteCard_" + cell.index
                x: 50
                width: grid.tileWidth
                height: grid.tileWidth / 1.2
                note: cell.record
                theme: page.theme
                onOpened: notesState.showNoteDialog(note, cell.index)
                FocusRing { zone: notesZone; index: cell.index; theme: page.theme; gap: -3; parentRadius: 20; onActivated: parent.opened() }
            }
        }
    }

    // The dialog exists only while it is open.
    Loader {
        active: notesState.noteDialog !== null
        sourceComponent: Component {
            NoteDialog {
                dialog: notesState.noteDialog
                theme: page.theme
                Component.onCompleted: open()
            }
        }
    }
}
