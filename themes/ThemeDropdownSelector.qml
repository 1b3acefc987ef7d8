import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import Quelo.Platform
import Quelo.Model
import Quelo.Kit
import Quelo.Themes

// The theme chip of the top bar: shows the current theme's name and drops down the themes of the
// current mode, then "Create / Manage Themes", which opens the theme studio.
Item {
    id: selector
    objectName: "themeSelector"
    property QueloTheme theme
    property var themes
    property var setTheme
    property var saveCustomTheme
    property var deleteCustomTheme

    readonly property bool isHovered: pointer.isHovered
    readonly property bool isPressed: pointer.isPressed

    function openMenu() {
        QueloAudio.playClick()
        menu.open()
    }

    implicitWidth: chip.width
    implicitHeight: chip.height

    ThemeSelectorState {
        id: menuState
        theme: selector.theme
        themes: selector.themes
        onThemeChosen: index => selector.setTheme(index)
        themeStudio: studioState
        onStudioRequested: studio.open()
    }
    ThemeStudioState {
        id: studioState
        objectName: "themeStudioState"
    }

    Rectangle {
        id: chip
        objectName: "themeSelectorChip"
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Select Theme")
        Accessible.onPressAction: selector.openMenu()
        width: content.implicitWidth + 32
        height: 44
        radius: height / 2
        color: Tint.of(selector.theme.text, selector.isHovered ? 0.2 : 0.1)
        border.width: 1
        border.color: Tint.of(selector.theme.text, 0.2)
        scale: selector.isPressed ? 0.95 : 1
        Behavior on color { ColorAnimation { duration: 150; easing.type: Easing.Bezier; easing.bezierCurve: Easings.easeOutBack } }
        Behavior on scale { NumberAnimation { duration: 150; easing.type: Easing.Bezier; easing.bezierCurve: Easings.easeOutBack } }

        Row {
            id: content
            anchors.centerIn: parent
            spacing: 8
            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: "palette_rounded"
                size: 18
                color: selector.theme.text
            }
            Text {
                objectName: "themeSelectorName"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, 200)
                elide: Text.ElideRight
                text: selector.theme.name
                textFormat: Text.PlainText
                color: selector.theme.text
                font.pixelSize: 14
                font.bold: true
            }
            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: "arrow_drop_down"
                size: 20
                color: selector.theme.text
            }
        }

        GlassPointerArea {
            id: pointer
            anchors.fill: parent
            onCompleted: selector.openMenu()
        }

        ToolTip.visible: selector.isHovered && !menu.visible
        ToolTip.delay: 500
        ToolTip.text: qsTr("Select Theme")
    }

    Popup {
        id: menu
        objectName: "themeMenu"
        y: 50
        width: 280
        margins: 8
        padding: 0
        topPadding: 8
        bottomPadding: 8
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

        background: Item {
            RectangularGlow {
                anchors.fill: menuPanel
                anchors.topMargin: 8
                glowRadius: 20
                spread: 0
                cornerRadius: menuPanel.radius + glowRadius
                color: "#40000000"
            }
            Rectangle {
                id: menuPanel
                anchors.fill: parent
                radius: 16
                color: Tint.of(selector.theme.glass, 0.95)
                border.width: 1
                border.color: Tint.of(selector.theme.text, 0.2)
            }
        }

        FocusZone {
            id: menuZone
            objectName: "themeMenuZone"
            name: "themeMenu"
            region: FocusZone.Region.layer
            active: menu.visible
            count: menuState.entries.length
            columns: 1
            onDismissRequested: menu.close()
        }

        contentItem: Column {
            Repeater {
                model: menuState.entries
                ThemeMenuEntry {
                    required property int index
                    required property var modelData
                    objectName: modelData.isStudio ? "themeMenuStudioEntry" : "themeMenuEntry" + index
                    width: menu.width
                    theme: selector.theme
                    details: modelData
                    onChosen: {
                        menu.close()
                        menuState.choose(modelData.value)
                    }
                    FocusRing { zone: menuZone; index: parent.index; theme: selector.theme; gap: -3; parentRadius: 8; onActivated: parent.chosen() }
                }
            }
        }
    }

    DialogLoader {
        id: studio
        sourceComponent: ThemeStudioDialog {
            theme: studioState.paintTheme
            studio: studioState
            saveCustomTheme: selector.saveCustomTheme
            deleteCustomTheme: selector.deleteCustomTheme
        }
    }

    ThemeCodeSnackBar { message: studioState.snackMessage }
}
