import QtQuick
import Quelo.Kit
import Quelo.Details
import Quelo.Library

// The add-game dialog. openForNewGame() opens it with a new, empty game (the library page's
// showAddGameDialog plays the click); its rules live in AddGameDialogState.
QueloDialog {
    id: dialog
    objectName: "addGameDialog"

    title: qsTr("Add Game to Sanctuary")
    confirmText: qsTr("Add Game")
    // The two halves of the mode switch, the title, (the console,) the program, (the ROM and the
    // game folder,) and "Find Cover Art", then the buttons.
    readonly property int emulationRows: form.isEmulation ? 1 : 0
    focusRows: form.isEmulation ? [2, 1, 1, 1, 1, 1, 1] : [2, 1, 1, 1]

    function openForNewGame() {
        form.reset()
        open()
    }

    onConfirmed: {
        if (form.confirm())
            dialog.accept()
    }

    AddGameDialogState {
        id: form
        objectName: "addGameState"
        onTitlePrefilled: titleField.cursorPosition = titleField.text.length
    }

    CoverPicker {
        id: coverPicker
        theme: dialog.theme
    }

    Flickable {
        width: 420
        height: Math.min(fields.implicitHeight, dialog.parent ? dialog.parent.height - 220 : fields.implicitHeight)
        contentHeight: fields.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: fields
            width: parent.width
            spacing: 14
            topPadding: 8

            ModeSwitch {
                width: parent.width
                theme: dialog.theme
                type: form.type
                onChoose: type => form.chooseType(type)
                focusZone: dialog.focusZone
                focusIndex: 0
            }

            OutlinedField {
                id: titleField
                objectName: "addGameTitleField"
                width: parent.width
                theme: dialog.theme
                label: qsTr("Game Title")
                text: form.title
                onTextEdited: form.title = text
                FocusRing { zone: dialog.focusZone; index: 2; theme: dialog.theme; gap: -3; parentRadius: 8; takesKeys: titleField }
            }

            OutlinedField {
                id: consoleField
                objectName: "addGameConsoleField"
                width: parent.width
                visible: form.isEmulation
                theme: dialog.theme
                label: qsTr("Console Name (e.g. ps2, 3ds, wii)")
                text: form.consoleText
                onTextEdited: form.consoleText = text
                FocusRing { zone: dialog.focusZone; index: 3; theme: dialog.theme; gap: -3; parentRadius: 8; takesKeys: consoleField }
            }

            Column {
                width: parent.width
                spacing: 6

                FormButton {
                    objectName: "addGameExecutableButton"
                    width: parent.width
                    icon: "folder"
                    label: form.executableButtonText
                    color: Tint.of(dialog.theme.text, 0.1)
                    textColor: dialog.theme.text
                    onTap: form.pickExecutable()
                    FocusRing { zone: dialog.focusZone; index: 3 + dialog.emulationRows; theme: dialog.theme; gap: -3; parentRadius: 10; onActivated: parent.tap() }
                }
                SelectedLine {
                    objectName: "addGameExecutableSelected"
                    text: form.executableSelectedText
                    theme: dialog.theme
                }
            }

            Column {
                width: parent.width
                spacing: 6
                visible: form.isEmulation

                FormButton {
                    objectName: "addGameRomButton"
                    width: parent.width
                    icon: "gamepad"
                    label: qsTr("Select ROM/ISO File")
                    color: Tint.of(dialog.theme.text, 0.1)
                    textColor: dialog.theme.text
                    onTap: form.pickRom()
                    FocusRing { zone: dialog.focusZone; index: 5; theme: dialog.theme; gap: -3; parentRadius: 10; onActivated: parent.tap() }
                }
                Text {
                    objectName: "addGameFolderLink"
                    Accessible.role: Accessible.Button
                    Accessible.name: text
                    Accessible.onPressAction: form.pickRomFolder()
                    text: qsTr("\u2026or select a game folder (PS3 JB)")
                    color: dialog.theme.active
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                    font.underline: true
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: form.pickRomFolder()
                    }
                    FocusRing { zone: dialog.focusZone; index: 6; theme: dialog.theme; gap: -3; parentRadius: 4; onActivated: form.pickRomFolder() }
                }
                SelectedLine {
                    objectName: "addGameRomSelected"
                    text: form.romSelectedText
                    theme: dialog.theme
                }
            }

            FormButton {
                objectName: "findCoverArtButton"
                width: parent.width
                icon: "image_search"
                label: qsTr("Find Cover Art (SteamGridDB)")
                color: Tint.of(dialog.theme.active, 0.15)
                textColor: dialog.theme.active
                enabled: form.canFindCover
                onTap: coverPicker.showCoverPicker(form.title, address => form.coverAddress = address)
                FocusRing { zone: dialog.focusZone; index: 4 + 3 * dialog.emulationRows; theme: dialog.theme; gap: -3; parentRadius: 10; onActivated: if (parent.enabled) parent.tap() }
            }

            Row {
                objectName: "addGameCoverPreview"
                visible: form.coverAddress !== ""
                spacing: 12

                CoverThumbnail {
                    address: form.coverAddress
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Cover selected")
                    color: dialog.theme.active
                    font.pixelSize: 12
                }
            }
        }
    }
}
