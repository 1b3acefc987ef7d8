import QtQuick
import Quelo

// The root window. It starts hidden; main() prepares its size and place, then shows it.
Window {
    id: root
    objectName: "rootWindow"
    width: 1280
    height: 720
    minimumWidth: 1000
    minimumHeight: 600
    visible: false
    color: "transparent"
    flags: Qt.Window | Qt.FramelessWindowHint
    title: "Project Quelo"

    QueloBetaAppState {
        id: appState
        objectName: "appState"
    }

    QueloShell {
        anchors.fill: parent
        theme: appState.currentTheme
        themeList: appState.currentThemeList
        isDarkMode: appState.isDarkMode
        setTheme: index => appState.setTheme(index)
        toggleMode: () => appState.toggleMode()
        saveCustomTheme: theme => appState.saveCustomTheme(theme)
        deleteCustomTheme: theme => appState.deleteCustomTheme(theme)
    }

    WindowResizeEdges {
        objectName: "resizeEdges"
        anchors.fill: parent
        z: 1000
        visible: root.visibility === Window.Windowed
    }
}
