import QtQuick
import Qt5Compat.GraphicalEffects
import Quelo.Platform
import Quelo.Model
import Quelo.Kit
import Quelo.Details
import Quelo.Library
import Quelo.Shell

// The control centre under the avatar: profile, about text, the quick-launch and full-screen
// switches, the two level bars and "Quit Quelo". While closed it is shrunk, transparent and lets every click through.
Item {
    id: centre
    property QueloShellState shell
    property QueloTheme theme
    readonly property bool open: shell.showControlCenter

    width: 320
    height: panel.height
    enabled: open
    visible: opacity > 0
    opacity: open ? 1 : 0
    scale: open ? 1 : 0.8
    transformOrigin: Item.TopRight
    Behavior on opacity { NumberAnimation { duration: 200 } }
    Behavior on scale { NumberAnimation { duration: 300; easing.type: Easing.Bezier; easing.bezierCurve: Easings.easeOutBack } }

    // While open it holds the keyboard: the profile row, the two switches and "Quit Quelo".
    FocusZone {
        id: centreZone
        objectName: "controlCenterZone"
        name: "controlCenter"
        region: FocusZone.Region.layer
        active: centre.open
        count: 5
        columns: 1
        onDismissRequested: centre.shell.showControlCenter = false
    }

    function quit() {
        QueloAudio.playClick()
        WindowActions.close()
    }

    component Gap: Item { width: 1 }
    component SectionLabel: Text {
        textFormat: Text.PlainText
        color: Tint.of(centre.theme.text, 0.5)
        font.pixelSize: 12
        font.weight: Font.Bold
        font.letterSpacing: 1.5
    }

    Rectangle {
        id: panel
        objectName: "controlCenterPanel"
        width: parent.width
        height: content.height + 50
        radius: 25
        color: Tint.of(centre.theme.glass, 0.95)
        border.width: 1
        border.color: Tint.of(centre.theme.text, 0.2)
        layer.enabled: centre.visible
        layer.effect: DropShadow {
            color: Qt.rgba(0, 0, 0, 0.2)
            radius: 40
            samples: 81
            spread: 0.12
            transparentBorder: true
        }

        // Clicks on empty spots of the panel stay in the panel.
        MouseArea { anchors.fill: parent }

        Column {
            id: content
            x: 25
            y: 25
            width: parent.width - 50

            Item {
                objectName: "profileRow"
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Edit Profile")
                Accessible.onPressAction: profileDialog.show()
                width: parent.width
                height: 48
                Rectangle {
                    id: avatar
                    width: 48
                    height: 48
                    radius: 24
                    color: centre.theme.active
                    CircleImage {
                        id: avatarPicture
                        objectName: "controlCenterPicture"
                        anchors.fill: parent
                        source: centre.shell.profileImage
                    }
                    Icon {
                        anchors.centerIn: parent
                        visible: !avatarPicture.loaded
                        name: "person"
                        size: 28
                        color: centre.theme.bg
                    }
                }
                Column {
                    x: avatar.width + 15
                    width: parent.width - x
                    anchors.verticalCenter: parent.verticalCenter
                    Row {
                        width: parent.width
                        spacing: 6
                        Text {
                            objectName: "controlCenterName"
                            textFormat: Text.PlainText
                            width: Math.min(implicitWidth, parent.width - 6 - 13)
                            text: centre.shell.displayName
                            color: centre.theme.text
                            font.pixelSize: 18
                            font.weight: Font.Bold
                            elide: Text.ElideRight
                        }
                        Icon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: "edit"
                            size: 13
                            color: Tint.of(centre.theme.text, 0.4)
                        }
                    }
                    // The program's name and version as `quelo --version` prints them.
                    Text {
                        objectName: "controlCenterVersion"
                        textFormat: Text.PlainText
                        text: Qt.application.name + " " + Qt.application.version
                        color: centre.theme.active
                        font.pixelSize: 14
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: profileDialog.show()
                }
                FocusRing { zone: centreZone; index: 0; theme: centre.theme; gap: 4; parentRadius: 24; onActivated: profileDialog.show() }
            }

            Gap { height: 25 }
            SectionLabel { text: qsTr("ABOUT") }
            Gap { height: 10 }
            Text {
                text: qsTr("Project Quelo\nThe Digital Sanctuary Frontend.")
                color: Tint.of(centre.theme.text, 0.8)
                font.pixelSize: 13
            }

            Gap { height: 25 }
            SectionLabel { text: qsTr("PREFERENCES") }
            Gap { height: 10 }
            Item {
                width: parent.width
                height: Math.max(quickLaunchTexts.height, quickLaunchSwitch.height)
                Column {
                    id: quickLaunchTexts
                    anchors.verticalCenter: parent.verticalCenter
                    Text {
                        text: qsTr("Quick Launch")
                        color: centre.theme.text
                        font.pixelSize: 14
                        font.weight: Font.Bold
                    }
                    Text {
                        text: qsTr("Play on single click")
                        color: Tint.of(centre.theme.text, 0.5)
                        font.pixelSize: 11
                    }
                }
                GlassSwitch {
                    id: quickLaunchSwitch
                    objectName: "quickLaunchSwitch"
                    Accessible.role: Accessible.CheckBox
                    Accessible.name: qsTr("Quick Launch")
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    theme: centre.theme
                    checked: centre.shell.quickLaunch
                    onToggled: centre.shell.setQuickLaunch(checked)
                    FocusRing { zone: centreZone; index: 1; theme: centre.theme; gap: 3; parentRadius: 13; onActivated: centre.shell.setQuickLaunch(!centre.shell.quickLaunch) }
                }
            }
            Gap { height: 15 }
            Item {
                width: parent.width
                height: fullScreenSwitch.height
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Full Screen")
                    color: centre.theme.text
                    font.pixelSize: 14
                    font.weight: Font.Bold
                }
                GlassSwitch {
                    id: fullScreenSwitch
                    objectName: "fullScreenSwitch"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    theme: centre.theme
                    Accessible.role: Accessible.CheckBox
                    Accessible.name: qsTr("Full Screen")
                    checked: centre.shell.fullScreen
                    onToggled: centre.shell.setFullScreen(checked)
                    FocusRing { zone: centreZone; index: 2; theme: centre.theme; gap: 3; parentRadius: 13; onActivated: centre.shell.setFullScreen(!centre.shell.fullScreen) }
                }
            }

            Gap { height: 20 }
            SectionLabel { text: qsTr("SYSTEM") }
            Gap { height: 10 }
            LevelBarRow {
                objectName: "volumeLevel"
                width: parent.width
                icon: "volume_up_rounded"
                fraction: 0.7
                theme: centre.theme
            }
            Gap { height: 15 }
            LevelBarRow {
                objectName: "brightnessLevel"
                width: parent.width
                icon: "light_mode_rounded"
                fraction: 0.9
                theme: centre.theme
            }

            Gap { height: 20 }
            SettingsActionButton {
                objectName: "emulatorsButton"
                width: parent.width
                icon: "sports_esports"
                text: qsTr("Emulators")
                fill: Tint.of(centre.theme.text, 0.1)
                ink: centre.theme.text
                onTap: {
                    QueloAudio.playClick()
                    emulatorsDialog.open()
                }
                FocusRing { zone: centreZone; index: 3; theme: centre.theme; gap: 3; parentRadius: 10; onActivated: parent.tap() }
            }

            Gap { height: 20 }
            Rectangle {
                objectName: "quitButton"
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Quit Quelo")
                Accessible.onPressAction: centre.quit()
                width: parent.width
                height: quitText.implicitHeight + 30
                radius: 15
                color: Qt.rgba(1, 0.322, 0.322, 0.2)
                border.width: 1
                border.color: Qt.rgba(1, 0.322, 0.322, 0.5)
                Text {
                    id: quitText
                    anchors.centerIn: parent
                    text: qsTr("Quit Quelo")
                    color: "#FFFF5252"
                    font.weight: Font.Bold
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: centre.quit()
                }
                FocusRing { zone: centreZone; index: 4; theme: centre.theme; gap: 3; parentRadius: 15; onActivated: centre.quit() }
            }
        }
    }

    EmulatorsDialog {
        id: emulatorsDialog
        theme: centre.theme
    }

    EditProfileDialog {
        id: profileDialog
        objectName: "editProfileDialog"
        shell: centre.shell
        theme: centre.theme
    }
}
