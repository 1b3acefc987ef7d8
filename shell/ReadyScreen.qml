import QtQuick
import Quelo.Library
import Quelo.Shell

// The ready screen: the top bar, the page and the dock, the status pill, the now-playing curtain,
// the control centre, and the game's menu and removal question. The shell makes it from this file
// the first time the library shows, so none of these views is read while the window starts.
Item {
    id: ready
    required property QueloShellState shellState
    required property QueloShell screen

    Column {
        anchors.fill: parent

        TopBar {
            id: topBar
            width: parent.width
            shell: ready.shellState
            theme: ready.screen.theme
            isDarkMode: ready.screen.isDarkMode
            themeList: ready.screen.themeList
            toggleMode: ready.screen.toggleMode
            setTheme: ready.screen.setTheme
            saveCustomTheme: ready.screen.saveCustomTheme
            deleteCustomTheme: ready.screen.deleteCustomTheme
        }
        PageArea {
            objectName: "pageArea"
            width: parent.width
            height: parent.height - topBar.height - dockSpace.height
            shell: ready.shellState
            theme: ready.screen.theme
        }
        Item {
            id: dockSpace
            width: parent.width
            height: dock.height + 40
            CloudDock {
                id: dock
                objectName: "cloudDock"
                y: 10
                anchors.horizontalCenter: parent.horizontalCenter
                shell: ready.shellState
                theme: ready.screen.theme
            }
        }
    }

    StatusPill {
        objectName: "statusPill"
        x: 40
        // Ends short of the dock.
        maximumWidth: dock.x - x - 24
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 40
        message: ready.shellState.statusMessage
        theme: ready.screen.theme
    }

    GameContextMenu {
        menu: ready.shellState.gameContextMenu
        theme: ready.screen.theme
    }

    RemoveGameDialog {
        confirmation: ready.shellState.removeConfirmation
        theme: ready.screen.theme
    }

    Loader {
        objectName: "curtainPlace"
        anchors.fill: parent
        active: ready.shellState.runningGame !== null
        sourceComponent: Component {
            NowPlayingCurtain {
                objectName: "nowPlayingCurtain"
                shell: ready.shellState
                theme: ready.screen.theme
                game: ready.shellState.runningGame
            }
        }
    }

    ControlCenter {
        objectName: "controlCenter"
        anchors.right: parent.right
        anchors.rightMargin: 40
        y: 80
        shell: ready.shellState
        theme: ready.screen.theme
    }
}
