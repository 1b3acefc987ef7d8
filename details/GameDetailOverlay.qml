import QtQuick
import Qt5Compat.GraphicalEffects
import Quelo.Model
import Quelo.Kit
import Quelo.Details

// The large panel that shows one game over the page: cover, console, title, tags, description,
// play time and the game's actions. Only the panel takes clicks; the page around it stays usable.
Item {
    id: root
    objectName: "gameDetailOverlay"

    property Game game
    property PageHost shell
    property QueloTheme theme

    signal close()
    signal play()
    signal remove()

    // Runs from 1 to 0 along the ease-out-back curve when the overlay appears; it dips below 0
    // while the curve overshoots, so the panel rises a little past its place and settles back.
    property real entrance: 1
    NumberAnimation on entrance {
        from: 1
        to: 0
        duration: 400
        easing.type: Easing.Bezier
        easing.bezierCurve: Easings.easeOutBack
    }

    FocusZone {
        id: overlayZone
        objectName: "detailOverlayZone"
        name: "gameDetails"
        region: FocusZone.Region.layer
        rows: [4, 1]
        onDismissRequested: root.close()
    }

    RectangularGlow {
        anchors.fill: panel
        anchors.margins: -10
        glowRadius: 50
        spread: 0
        cornerRadius: panel.radius + 10 + glowRadius
        color: Qt.rgba(0, 0, 0, 0.4)
        opacity: panel.opacity
    }

    Rectangle {
        id: panel
        objectName: "detailPanel"
        width: 850
        height: 500
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 200 * root.entrance
        opacity: 1 - Math.max(0, Math.min(1, root.entrance))
        radius: 30
        Accessible.role: Accessible.Dialog
        Accessible.name: root.game ? root.game.title : ""
        color: Tint.of(root.theme.glass, 0.9)
        border.width: 1
        border.color: Tint.of(root.theme.text, 0.2)
        Behavior on color { ColorAnimation { duration: 500 } }
        Behavior on border.color { ColorAnimation { duration: 500 } }

        // The panel keeps its clicks from the page beneath.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
        }

        RoundedCover {
            objectName: "detailBackdropCover"
            anchors.fill: parent
            game: root.game
            theme: root.theme
            radius: panel.radius
            opacity: 0.1
        }

        Row {
            anchors.fill: parent
            anchors.margins: 40
            spacing: 40

            RoundedCover {
                objectName: "detailCover"
                width: 250
                height: parent.height
                game: root.game
                theme: root.theme
            }

            GameDetailInfo {
                width: parent.width - 250 - parent.spacing
                height: parent.height
                game: root.game
                detail: detailState
                theme: root.theme
                onClose: root.close()
                onPlay: root.play()
                onOpenSettings: settings.showEditSettings()
                onRemove: root.remove()
                focusZone: overlayZone
            }
        }
    }

    GameDetailState {
        id: detailState
        objectName: "gameDetailState"
        game: root.game
        gameActions: root.shell
        now: root.shell ? root.shell.now : new Date()
    }

    GameSettingsState {
        id: settings
        objectName: "gameSettingsState"
        game: root.game
    }

    GameSettingsDialog {
        editor: settings
        shell: root.shell
        theme: root.theme
    }
}
