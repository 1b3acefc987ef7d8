import QtQuick
import QtQuick.Controls
import Quelo

// The network dashboard: recent notes, every game of the library, and the buddies.
Item {
    id: page
    objectName: "networkView"
    property QueloShellState shell
    property QueloTheme theme

    NetworkViewState {
        id: network
        objectName: "networkViewState"
    }

    Text {
        id: heading
        x: 50
        text: "Quelo Network"
        color: page.theme.text
        font.pixelSize: 28
        font.weight: 800
        font.letterSpacing: 1
    }

    Flickable {
        id: scroller
        objectName: "networkScroller"
        anchors { left: parent.left; right: parent.right; top: heading.bottom; topMargin: 30; bottom: parent.bottom }
        contentHeight: sections.height
        boundsBehavior: Flickable.DragAndOvershootBounds
        clip: true

        // Empty spots close the search field and the control centre, as elsewhere in the page area.
        EmptySpotArea {
            flickable: scroller
            onClicked: page.shell.dismissPopups()
        }

        Column {
            id: sections
            x: 50
            width: scroller.width - 100

            SectionHeader { title: "Recent Notes"; icon: "edit_note"; theme: page.theme }
            Item { width: 1; height: 15 }
            DashboardStrip {
                objectName: "recentNotesStrip"
                height: 140
                model: network.recentNotes
                emptyText: "No recent notes."
                theme: page.theme
                onEmptySpotClicked: page.shell.dismissPopups()
                delegate: RecentNoteCard {
                    required property var record
                    required property int index
                    objectName: "recentNote_" + index
                    height: 140
                    note: record
                    theme: page.theme
                }
            }
            Item { width: 1; height: 40 }

            SectionHeader { title: "Recently Played"; icon: "gamepad_rounded"; theme: page.theme }
            Item { width: 1; height: 15 }
            DashboardStrip {
                objectName: "gamesStrip"
                height: 240
                model: network.games
                emptyText: "No games in library yet."
                theme: page.theme
                onEmptySpotClicked: page.shell.dismissPopups()
                delegate: GameCard {
                    required property var record
                    required property int index
                    objectName: "dashboardGame_" + index
                    width: 170
                    height: 240
                    game: record
                    theme: page.theme
                    onTap: page.shell.handleGameSelection(game)
                    onContextMenuRequested: windowPosition => page.shell.gameContextMenu.showGameContextMenu(game, windowPosition)
                }
            }
            Item { width: 1; height: 40 }

            SectionHeader { title: "Comfy Buddies"; icon: "bubble_chart_rounded"; theme: page.theme }
            Item { width: 1; height: 15 }
            DashboardStrip {
                objectName: "buddiesStrip"
                height: 120
                model: network.buddies
                theme: page.theme
                onEmptySpotClicked: page.shell.dismissPopups()
                header: Item {
                    width: 120
                    height: 120
                    AddBuddyBubble {
                        objectName: "addBuddyBubble"
                        anchors.verticalCenter: parent.verticalCenter
                        theme: page.theme
                        onClicked: network.addBuddy()
                    }
                }
                delegate: Item {
                    required property var record
                    required property int index
                    width: 100
                    height: 120
                    BuddyBubble {
                        objectName: "buddyBubble_" + index
                        anchors.verticalCenter: parent.verticalCenter
                        buddy: record
                        theme: page.theme
                        onRemove: network.removeBuddy(buddy)
                    }
                }
            }
            Item { width: 1; height: 40 }
        }
    }
}
