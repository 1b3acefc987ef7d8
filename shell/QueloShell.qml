import QtQuick
import Quelo.Model
import Quelo.Shell

// The one main screen. From the back: the frosted background (theme colour, glow orbs, hovered
// game's picture), then the ready screen (the top bar, the page and the dock, the status pill, the
// now-playing curtain, the control centre), the onboarding and the splash.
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

    // The splash covers it: its blur passes would only slow the first frame down.
    FrostedBackground {
        anchors.fill: parent
        visible: shellState.appState !== AppStates.AppState.booting
        shell: shellState
        theme: screen.theme
        isDarkMode: screen.isDarkMode
    }

    // The ready screen and the onboarding are made from their files when they are wanted, so the
    // first frame (the splash) does not wait for their views to be read. With a user stored, the
    // ready screen is made behind the splash, a little between its frames, and shows the moment
    // the splash goes (what is left of it is then made at once). A key, a click or a controller
    // button on the splash shows it as soon as it is complete.
    ScreenPlace {
        objectName: "readyScreen"
        anchors.fill: parent
        readonly property bool shown: shellState.appState === AppStates.AppState.ready
        wanted: shown || shellState.readyScreenAhead
        inBackground: !shown
        visible: shown
        file: Qt.resolvedUrl("ReadyScreen.qml")
        properties: ({ shellState: shellState, screen: screen })
        onLoaded: shellState.readyScreenMade()
    }

    ScreenPlace {
        id: onboardingPlace
        objectName: "onboardingPlace"
        anchors.fill: parent
        wanted: shellState.appState === AppStates.AppState.onboarding
        file: Qt.resolvedUrl("OnboardingView.qml")
        properties: ({ theme: screen.theme })
    }
    Binding {
        target: onboardingPlace.item
        property: "theme"
        value: screen.theme
        when: onboardingPlace.item !== null
    }
    Connections {
        target: onboardingPlace.item
        ignoreUnknownSignals: true
        function onComplete(name, picturePath) { shellState.completeOnboarding(name, picturePath) }
    }

    Loader {
        objectName: "splashPlace"
        anchors.fill: parent
        active: shellState.appState === AppStates.AppState.booting
        sourceComponent: Component {
            SplashView {
                objectName: "splash"
                theme: screen.theme
            }
        }
    }
}
