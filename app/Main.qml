import QtQuick
import Quelo.Shell
import Quelo.App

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

    ThemeState {
        id: themeState
        objectName: "themeState"
    }

    QueloShell {
        anchors.fill: parent
        theme: themeState.currentTheme
        themeList: themeState.currentThemeList
        isDarkMode: themeState.isDarkMode
        setTheme: index => themeState.setTheme(index)
        toggleMode: () => themeState.toggleMode()
        saveCustomTheme: theme => themeState.saveCustomTheme(theme)
        deleteCustomTheme: theme => themeState.deleteCustomTheme(theme)
    }

    WindowResizeEdges {
        objectName: "resizeEdges"
        anchors.fill: parent
        z: 1000
        visible: root.visibility === Window.Windowed
    }
}
