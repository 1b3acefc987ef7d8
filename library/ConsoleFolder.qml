import QtQuick
import Quelo.Model
import Quelo.Kit
import Quelo.Library

// One console in list mode: a header with picture, name and game count that opens a row of small
// covers below it. Opening and closing spring the height.
Rectangle {
    id: folder

    property string name
    // The name as shown: "All" in the user's language, a console by its own name.
    property string label: name
    property int pictureKind
    property url iconSource
    property string fallbackLetter
    property string countText
    property bool open: false
    property GameFilterModel games
    property PageHost shell
    property QueloTheme theme
    signal headerClicked()
    // The keyboard's zone and the header's place in it; the open folder's games follow the header.
    property FocusZone focusZone
    property int focusIndex

    readonly property real headerHeight: 70
    readonly property real stripHeight: 180

    height: headerHeight + (open ? stripHeight : 0)
    Behavior on height { NumberAnimation { duration: 300; easing.type: Easing.Bezier; easing.bezierCurve: Easings.easeOutBack } }
    clip: true
    radius: 15
    color: Tint.of(theme.glass, 0.3)
    border.width: 1
    border.color: Tint.of(theme.text, 0.1)

    Item {
        id: header
        objectName: "folderHeader_" + folder.name
        Accessible.role: Accessible.Button
        Accessible.name: folder.label + ", " + folder.countText
        Accessible.onPressAction: folder.headerClicked()
        width: parent.width
        height: folder.headerHeight

        PlatformPicture {
            id: picture
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            width: 40
            height: 40
            kind: folder.pictureKind
            iconSource: folder.iconSource
            fallbackLetter: folder.fallbackLetter
            theme: folder.theme
            allIconSize: 24
            allIconColor: folder.theme.active
            allBackground: Tint.of(folder.theme.active, 0.2)
            cornerRadius: 8
            letterSize: 18
            letterColor: folder.theme.text
            letterBackground: Tint.of(folder.theme.text, 0.1)
        }

        Column {
            anchors.left: picture.right
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2

            Text {
                textFormat: Text.PlainText
                text: folder.label
                color: folder.theme.text
                font.pixelSize: 16
                font.bold: true
            }
            Text {
                objectName: "folderCount_" + folder.name
                textFormat: Text.PlainText
                text: folder.countText
                color: folder.theme.active
                font.pixelSize: 13
            }
        }

        Icon {
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            name: folder.open ? "keyboard_arrow_down" : "chevron_right"
            color: Qt.rgba(1, 1, 1, 0.54)
        }

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: folder.headerClicked()
        }
        FocusRing { zone: folder.focusZone; index: folder.focusIndex; theme: folder.theme; gap: -3; parentRadius: 15; onActivated: folder.headerClicked() }
    }

    Loader {
        objectName: "folderStrip_" + folder.name
        y: folder.headerHeight
        x: 15
        width: folder.width - 30
        height: folder.stripHeight - 15
        active: folder.open
        sourceComponent: folder.games && folder.games.count > 0 ? coverRow : noGames
    }

    Component {
        id: coverRow
        ListView {
            id: covers
            orientation: ListView.Horizontal
            spacing: 15
            clip: true
            model: folder.games

            FlingPace {
                id: pace
                position: covers.contentX
                coverSpacing: covers.count > 0 ? covers.contentWidth / covers.count : 0
            }

            EmptySpotArea {
                flickable: covers
                onClicked: folder.shell.dismissPopups()
            }
            Connections {
                target: folder.focusZone
                function onFocusChanged() {
                    const game = folder.focusZone.currentIndex - folder.focusIndex - 1
                    if (game >= 0 && game < covers.count)
                        covers.positionViewAtIndex(game, ListView.Contain)
                }
            }
            delegate: MiniGameCard {
                objectName: "miniGameCard_" + folder.name + "_" + index
                height: ListView.view.height
                game: model.game
                theme: folder.theme
                coverWaiting: pace.fast
                onTap: {
                    folder.focusZone.focusItem(folder.focusIndex + 1 + index)
                    folder.shell.handleGameSelection(model.game)
                }
                onContextMenuRequested: windowPosition => folder.shell.showGameContextMenu(model.game, windowPosition)
                FocusRing {
                    zone: folder.focusZone; index: folder.focusIndex + 1 + model.index; theme: folder.theme; gap: -3; parentRadius: 12
                    onActivated: folder.shell.handleGameSelection(model.game)
                    onMenuRequested: folder.shell.showGameContextMenu(model.game, parent.mapToItem(null, parent.width / 2, parent.height / 2))
                }
            }
        }
    }

    Component {
        id: noGames
        Item {
            Text {
                anchors.centerIn: parent
                text: qsTr("No games here.")
                color: Tint.of(folder.theme.text, 0.5)
            }
        }
    }
}
