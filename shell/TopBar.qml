import QtQuick
import Quelo.Platform
import Quelo.Model
import Quelo.Kit
import Quelo.Themes
import Quelo.Shell

// The strip across the top of the ready screen, also the window's title bar: on the left the drag
// area with the logo and (on the library page) the view toggles; on the right the clock, the
// search, the mode switch, the theme selector, the avatar and the window buttons.
Item {
    id: bar
    property QueloShellState shell
    property QueloTheme theme
    property bool isDarkMode
    property var themeList
    property var toggleMode
    property var setTheme
    property var saveCustomTheme
    property var deleteCustomTheme

    height: 44 + 40

    // The bar's controls from left to right as the keyboard sees them: the view toggles (library
    // only), the search, the mode switch, the theme selector, the avatar and the window buttons.
    readonly property int viewToggleCount: shell.currentTab === 0 ? 3 : 0
    FocusZone {
        id: barZone
        objectName: "topBarZone"
        name: "topBar"
        region: FocusZone.Region.topBar
        count: bar.viewToggleCount + 7
    }

    // A moving press starts the platform's window move; a double click toggles maximise. Plain
    // clicks on the toggles inside go to the toggles.
    MouseArea {
        id: dragArea
        objectName: "dragArea"
        width: parent.width - rightRegion.width - 30
        height: parent.height
        property point pressedAt
        onPressed: mouse => pressedAt = Qt.point(mouse.x, mouse.y)
        onPositionChanged: mouse => {
            if (pressed && Math.abs(mouse.x - pressedAt.x) + Math.abs(mouse.y - pressedAt.y) > 3)
                WindowActions.startMove()
        }
        onDoubleClicked: WindowActions.toggleMaximize()

        Row {
            x: 30
            anchors.verticalCenter: parent.verticalCenter
            spacing: 30

            QueloLogo {
                objectName: "topBarLogo"
                anchors.verticalCenter: parent.verticalCenter
                logoHeight: 38
                Text {
                    text: "Quelo"
                    color: bar.theme.text
                    font.pixelSize: 28
                    font.weight: Font.ExtraBold
                    font.letterSpacing: 2
                }
            }

            GlassPanel {
                objectName: "viewModeGroup"
                visible: bar.shell.currentTab === 0
                anchors.verticalCenter: parent.verticalCenter
                theme: bar.theme
                width: toggles.width + 8
                height: toggles.height + 8

                Row {
                    id: toggles
                    anchors.centerIn: parent
                    ViewToggleIcon {
                        objectName: "viewToggleGrid"
                        Accessible.name: qsTr("Grid View")
                        icon: "grid_view_rounded"
                        theme: bar.theme
                        isActive: bar.shell.viewMode === ViewModes.ViewMode.grid
                        onTap: bar.shell.viewMode = ViewModes.ViewMode.grid
                        FocusRing { zone: barZone; index: 0; theme: bar.theme; gap: 2; parentRadius: 10; onActivated: parent.tap() }
                    }
                    ViewToggleIcon {
                        objectName: "viewToggleList"
                        Accessible.name: qsTr("List View")
                        icon: "view_list_rounded"
                        theme: bar.theme
                        isActive: bar.shell.viewMode === ViewModes.ViewMode.list
                        onTap: bar.shell.viewMode = ViewModes.ViewMode.list
                        FocusRing { zone: barZone; index: 1; theme: bar.theme; gap: 2; parentRadius: 10; onActivated: parent.tap() }
                    }
                    ViewToggleIcon {
                        objectName: "viewToggleCarousel"
                        Accessible.name: qsTr("Carousel View")
                        icon: "view_carousel_rounded"
                        theme: bar.theme
                        isActive: bar.shell.viewMode === ViewModes.ViewMode.carousel
                        onTap: bar.shell.viewMode = ViewModes.ViewMode.carousel
                        FocusRing { zone: barZone; index: 2; theme: bar.theme; gap: 2; parentRadius: 10; onActivated: parent.tap() }
                    }
                }
            }
        }
    }

    Row {
        id: rightRegion
        anchors.right: parent.right
        anchors.rightMargin: 30
        anchors.verticalCenter: parent.verticalCenter
        spacing: 15

        GlassPanel {
            objectName: "clock"
            anchors.verticalCenter: parent.verticalCenter
            theme: bar.theme
            width: clockText.implicitWidth + 30
            height: clockText.implicitHeight + 16
            Text {
                id: clockText
                objectName: "clockText"
                textFormat: Text.PlainText
                anchors.centerIn: parent
                text: bar.shell.formattedTime
                color: bar.theme.text
                font.weight: Font.Bold
                font.letterSpacing: 1
            }
        }

        SearchPill {
            objectName: "searchPill"
            anchors.verticalCenter: parent.verticalCenter
            shell: bar.shell
            theme: bar.theme
            FocusRing { zone: barZone; index: bar.viewToggleCount; theme: bar.theme; gap: -3; parentRadius: 25; onActivated: bar.shell.toggleSearch() }
        }

        GlassIconButton {
            objectName: "modeSwitch"
            anchors.verticalCenter: parent.verticalCenter
            icon: bar.isDarkMode ? "light_mode_rounded" : "dark_mode_rounded"
            tooltip: qsTr("Toggle Mode")
            theme: bar.theme
            onTap: bar.toggleMode()
            FocusRing { zone: barZone; index: bar.viewToggleCount + 1; theme: bar.theme; parentRadius: 20; onActivated: parent.tap() }
        }

        ThemeDropdownSelector {
            anchors.verticalCenter: parent.verticalCenter
            theme: bar.theme
            themes: bar.themeList
            setTheme: bar.setTheme
            saveCustomTheme: bar.saveCustomTheme
            deleteCustomTheme: bar.deleteCustomTheme
            FocusRing { zone: barZone; index: bar.viewToggleCount + 2; theme: bar.theme; parentRadius: 22; onActivated: parent.openMenu() }
        }

        ProfileAvatar {
            objectName: "profileAvatar"
            anchors.verticalCenter: parent.verticalCenter
            shell: bar.shell
            theme: bar.theme
            FocusRing { zone: barZone; index: bar.viewToggleCount + 3; theme: bar.theme; parentRadius: 22; onActivated: bar.shell.toggleControlCenter() }
        }

        Row {
            anchors.verticalCenter: parent.verticalCenter
            leftPadding: 15
            spacing: 15
            WindowControlIcon {
                objectName: "minimizeButton"
                Accessible.name: qsTr("Minimize")
                icon: "remove"
                color: bar.theme.text
                onTap: {
                    QueloAudio.playClick()
                    WindowActions.minimize()
                }
                FocusRing { zone: barZone; index: bar.viewToggleCount + 4; theme: bar.theme; gap: 2; parentRadius: 5; onActivated: parent.tap() }
            }
            WindowControlIcon {
                objectName: "maximizeButton"
                Accessible.name: qsTr("Maximize")
                icon: "crop_square"
                color: bar.theme.text
                onTap: {
                    QueloAudio.playClick()
                    WindowActions.toggleMaximize()
                }
                FocusRing { zone: barZone; index: bar.viewToggleCount + 5; theme: bar.theme; gap: 2; parentRadius: 5; onActivated: parent.tap() }
            }
            WindowControlIcon {
                objectName: "closeButton"
                Accessible.name: qsTr("Close")
                icon: "close"
                isClose: true
                color: bar.theme.text
                onTap: {
                    QueloAudio.playClick()
                    WindowActions.close()
                }
                FocusRing { zone: barZone; index: bar.viewToggleCount + 6; theme: bar.theme; gap: 2; parentRadius: 5; onActivated: parent.tap() }
            }
        }
    }
}
