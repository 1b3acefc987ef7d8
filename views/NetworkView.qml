import QtQuick
import QtQuick.Controls
import Quelo.Model
import Quelo.Kit
import Quelo.Library
import Quelo.Views

// The network dashboard: recent notes, every game of the library, and the buddies.
Item {
    id: page
    objectName: "networkView"
    property PageHost shell
    property QueloTheme theme

    NetworkViewState {
        id: network
        objectName: "networkViewState"
    }

    // The games as one row, then "Add Buddy" and the buddies as another.
    FocusZone {
        id: gamesZone
        objectName: "networkGamesZone"
        name: "networkGames"
        preferred: true
        active: page.enabled
        count: network.games.count
        down: "networkBuddies"
        onFocusChanged: if (currentIndex >= 0) gamesStrip.positionViewAtIndex(currentIndex, ListView.Contain)
    }
    FocusZone {
        id: buddiesZone
        objectName: "networkBuddiesZone"
        name: "networkBuddies"
        active: page.enabled
        count: network.buddies.count + 1
        up: "networkGames"
        onFocusChanged: if (currentIndex > 0) buddiesStrip.positionViewAtIndex(currentIndex - 1, ListView.Contain)
    }

    Text {
        id: heading
        x: 50
        text: qsTr("Quelo Network")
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

            SectionHeader { title: qsTr("Recent Notes"); icon: "edit_note"; theme: page.theme }
            Item { width: 1; height: 15 }
            DashboardStrip {
                objectName: "recentNotesStrip"
                height: 140
                model: network.recentNotes
                emptyText: qsTr("No recent notes.")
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

            SectionHeader { title: qsTr("Recently Played"); icon: "gamepad_rounded"; theme: page.theme }
            Item { width: 1; height: 15 }
            DashboardStrip {
                id: gamesStrip
                objectName: "gamesStrip"
                height: 240
                model: network.games
                emptyText: qsTr("No games in library yet.")
                theme: page.theme
                onEmptySpotClicked: page.shell.dismissPopups()
                delegate: GameCard {
                    required property int index
                    objectName: "dashboardGame_" + index
                    width: 170
                    height: 240
                    game: network.games.get(index)
                    theme: page.theme
                    isFocused: gameRing.visible
                    onTap: {
                        gamesZone.focusItem(index)
                        page.shell.handleGameSelection(game)
                    }
                    onContextMenuRequested: windowPosition => page.shell.showGameContextMenu(game, windowPosition)
                    FocusRing {
                        id: gameRing
                        zone: gamesZone; index: parent.index; theme: page.theme; gap: -3; parentRadius: parent.cornerRadius
                        onActivated: page.shell.handleGameSelection(parent.game)
                        onMenuRequested: page.shell.showGameContextMenu(parent.game, parent.mapToItem(null, parent.width / 2, parent.height / 2))
                    }
                }
            }
            Item { width: 1; height: 40 }

            SectionHeader { title: qsTr("Comfy Buddies"); icon: "bubble_chart_rounded"; theme: page.theme }
            Item { width: 1; height: 15 }
            DashboardStrip {
                id: buddiesStrip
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
                        FocusRing { zone: buddiesZone; index: 0; theme: page.theme; gap: -3; parentRadius: width / 2; onActivated: network.addBuddy() }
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
                        FocusRing { zone: buddiesZone; index: parent.parent.index + 1; theme: page.theme; gap: -3; parentRadius: width / 2; onActivated: parent.remove() }
                    }
                }
            }
            Item { width: 1; height: 40 }
        }
    }
}
