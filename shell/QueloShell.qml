import QtQuick
import Quelo

// The one main screen. From the back: the frosted background (theme colour, glow orbs, hovered
// game's picture), then in the ready state the top bar, the page and the dock, the status pill,
// the now-playing curtain, the control centre, the onboarding and the splash.
Item {
    id: screen
    property QueloTheme theme
    property var themeList
    property bool isDarkMode
    property var setTheme
    property var toggleMode
    property var saveCustomTheme
    property var deleteCustomTheme
    readonly property alias shell: shellState

    QueloShellState {
        id: shellState
        objectName: "shellState"
    }

    GamepadNavigation {
        objectName: "gamepadNavigation"
        shell: shellState
        window: screen.Window.window
    }

    // Every key of the window goes through the focus navigator first.
    readonly property Window hostWindow: Window.window
    onHostWindowChanged: shellState.navigator.attach(hostWindow)

    Component.onCompleted: shellState.shownIn(Window.window)
    Component.onDestruction: shellState.hidden()

    HoverHandler {
        onPointChanged: {
            if (point.pressedButtons === Qt.NoButton)
                shellState.mousePosition = point.position
        }
    }

    FrostedBackground {
        anchors.fill: parent
        shell: shellState
        theme: screen.theme
        isDarkMode: screen.isDarkMode
    }

    Loader {
        objectName: "readyScreen"
        anchors.fill: parent
        active: shellState.appState === Enums.AppState.ready
        sourceComponent: Component {
            Item {
                Column {
                    anchors.fill: parent

                    TopBar {
                        id: topBar
                        width: parent.width
                        shell: shellState
                        theme: screen.theme
                        isDarkMode: screen.isDarkMode
                        themeList: screen.themeList
                        toggleMode: screen.toggleMode
                        setTheme: screen.setTheme
                        saveCustomTheme: screen.saveCustomTheme
                        deleteCustomTheme: screen.deleteCustomTheme
                    }
                    PageArea {
                        objectName: "pageArea"
                        width: parent.width
                        height: parent.height - topBar.height - dockSpace.height
                        shell: shellState
                        theme: screen.theme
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
                            shell: shellState
                            theme: screen.theme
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
                    message: shellState.statusMessage
                    theme: screen.theme
                }
            }
        }
    }

    GameContextMenu {
        menu: shellState.gameContextMenu
        theme: screen.theme
    }

    RemoveGameDialog {
        confirmation: shellState.removeConfirmation
        theme: screen.theme
    }

    Loader {
        objectName: "curtainPlace"
        anchors.fill: parent
        active: shellState.runningGame !== null
        sourceComponent: Component {
            NowPlayingCurtain {
                objectName: "nowPlayingCurtain"
                shell: shellState
                theme: screen.theme
                game: shellState.runningGame
            }
        }
    }

    ControlCenter {
        objectName: "controlCenter"
        anchors.right: parent.right
        anchors.rightMargin: 40
        y: 80
        shell: shellState
        theme: screen.theme
    }

    Loader {
        objectName: "onboardingPlace"
        anchors.fill: parent
        active: shellState.appState === Enums.AppState.onboarding
        sourceComponent: Component {
            OnboardingView {
                theme: screen.theme
                onComplete: (name, picturePath) => shellState.completeOnboarding(name, picturePath)
            }
        }
    }

    Loader {
        objectName: "splashPlace"
        anchors.fill: parent
        active: shellState.appState === Enums.AppState.booting
        sourceComponent: Component {
            SplashView {
                objectName: "splash"
                theme: screen.theme
            }
        }
    }
}
