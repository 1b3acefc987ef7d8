import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quelo.Model
import Quelo.Kit
import Quelo.Shell

// The pop-up menu of a game: "Play", "View Details", "Add to Favourites" (or "Remove from
// Favourites") and "Remove". It opens where its state says
// (at the pointer, kept inside the window); a click elsewhere or Escape closes it with no choice.
Popup {
    id: root
    objectName: "gameContextMenu"

    property GameContextMenuState menu
    property QueloTheme theme

    parent: Overlay.overlay
    x: menu.position.x
    y: menu.position.y
    modal: true
    focus: true
    dim: false
    padding: 0
    topPadding: 8
    bottomPadding: 8
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    Binding { target: root.menu; property: "menuSize"; value: Qt.size(root.width, root.height) }
    Binding { target: root.menu; property: "windowSize"; value: Qt.size(root.parent.width, root.parent.height) }

    Connections {
        target: root.menu
        function onIsOpenChanged() {
            if (root.menu.isOpen)
                root.open()
            else
                root.close()
        }
    }
    onClosed: menu.dismiss()

    FocusZone {
        id: menuZone
        objectName: "contextMenuZone"
        name: "gameContextMenu"
        region: FocusZone.Region.layer
        active: root.visible
        count: 4
        columns: 1
        onDismissRequested: root.close()
    }

    background: Rectangle {
        radius: 12
        color: Tint.of(root.theme.glass, 0.97)
        border.width: 1
        border.color: Tint.of(root.theme.text, 0.2)
    }

    contentItem: ColumnLayout {
        spacing: 0

        GameContextMenuEntry {
            objectName: "contextMenuPlay"
            readonly property bool install: root.menu.game ? root.menu.game.notInstalled : false
            icon: install ? "download_rounded" : "play_arrow_rounded"
            text: install ? qsTr("Install") : qsTr("Play")
            color: root.theme.text
            theme: root.theme
            onChosen: root.menu.choose("play")
            FocusRing { zone: menuZone; index: 0; theme: root.theme; gap: -3; parentRadius: 8; onActivated: root.menu.choose("play") }
        }
        GameContextMenuEntry {
            objectName: "contextMenuDetails"
            icon: "info_outline_rounded"
            text: qsTr("View Details")
            color: root.theme.text
            theme: root.theme
            onChosen: root.menu.choose("details")
            FocusRing { zone: menuZone; index: 1; theme: root.theme; gap: -3; parentRadius: 8; onActivated: root.menu.choose("details") }
        }
        GameContextMenuEntry {
            objectName: "contextMenuFavourite"
            icon: root.menu.favouriteIcon
            text: root.menu.favouriteText
            color: root.theme.text
            theme: root.theme
            onChosen: root.menu.choose("favourite")
            FocusRing { zone: menuZone; index: 2; theme: root.theme; gap: -3; parentRadius: 8; onActivated: root.menu.choose("favourite") }
        }
        Item {
            Layout.fillWidth: true
            implicitHeight: 16
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                height: 1
                color: Tint.of(root.theme.text, 0.12)
            }
        }
        GameContextMenuEntry {
            objectName: "contextMenuRemove"
            icon: "delete_outline_rounded"
            text: qsTr("Remove")
            color: "#FFFF5252"
            theme: root.theme
            onChosen: root.menu.choose("remove")
            FocusRing { zone: menuZone; index: 3; theme: root.theme; gap: -3; parentRadius: 8; onActivated: root.menu.choose("remove") }
        }
    }
}
