import QtQuick
import Quelo.Kit
import Quelo.Details

// "Game Settings": the cover preview, the title field and the buttons that change the game's
// cover and executable at once; beside them how the game starts (system, emulator, ROM, or
// working folder and compatibility tool) changed at once too, and extra arguments. "Save" applies
// the typed title and arguments.
QueloDialog {
    id: dialog
    objectName: "gameSettingsDialog"
    // The title, the three actions, then how the game starts, then the buttons: for an emulated
    // game its system, emulator and ROM; for a PC game its working folder and, for a Windows
    // program, its compatibility tool; then the extra arguments.
    readonly property int argumentsIndex: editor && editor.isEmulated ? 7 : (editor && editor.needsCompatibilityTool ? 6 : 5)
    focusRows: Array(argumentsIndex + 1).fill(1)

    property GameSettingsState editor
    property PageHost shell

    title: qsTr("Game Settings")
    confirmText: qsTr("Save")
    onConfirmed: editor.save()
    onDismissed: editor.dismiss()

    Connections {
        target: dialog.editor
        function onIsOpenChanged() {
            if (dialog.editor.isOpen) {
                titleField.text = dialog.editor.pendingTitle
                argumentsField.text = dialog.editor.pendingArguments
                dialog.open()
            } else if (dialog.opened) {
                dialog.accept()
            }
        }
    }

    Row {
    spacing: 32

    Column {
        width: 320
        spacing: 16

        RoundedCover {
            objectName: "gameSettingsCover"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 90
            height: 126
            radius: 12
            game: dialog.editor.game
            theme: dialog.theme
        }

        OutlinedField {
            id: titleField
            objectName: "gameSettingsTitleField"
            width: parent.width
            theme: dialog.theme
            label: qsTr("Game Title")
            onTextEdited: dialog.editor.pendingTitle = text
            FocusRing { zone: dialog.focusZone; index: 0; theme: dialog.theme; gap: -3; parentRadius: 8; takesKeys: titleField }
        }

        SettingsActionButton {
            objectName: "gameSettingsFindCover"
            icon: "image_search"
            text: qsTr("Find Cover Art (SteamGridDB)")
            fill: Tint.of(dialog.theme.active, 0.15)
            ink: dialog.theme.active
            onTap: coverPicker.showCoverPicker(dialog.editor.coverSearchTitle,
                                               address => dialog.editor.applyServiceCover(address))
            FocusRing { zone: dialog.focusZone; index: 1; theme: dialog.theme; gap: -3; parentRadius: 10; onActivated: parent.tap() }
        }

        SettingsActionButton {
            objectName: "gameSettingsLocalCover"
            icon: "image"
            text: qsTr("Change Cover (Local File)")
            fill: Tint.of(dialog.theme.text, 0.1)
            ink: dialog.theme.text
            onTap: dialog.editor.changeLocalCover()
            FocusRing { zone: dialog.focusZone; index: 2; theme: dialog.theme; gap: -3; parentRadius: 10; onActivated: parent.tap() }
        }

        SettingsActionButton {
            objectName: "gameSettingsExecutable"
            icon: "folder"
            text: qsTr("Change Executable")
            fill: Tint.of(dialog.theme.text, 0.1)
            ink: dialog.theme.text
            onTap: dialog.editor.changeExecutable()
            FocusRing { zone: dialog.focusZone; index: 3; theme: dialog.theme; gap: -3; parentRadius: 10; onActivated: parent.tap() }
        }
    }

    Column {
        objectName: "gameSettingsLaunch"
        width: 340
        spacing: 16

        OutlinedChoice {
            objectName: "gameSettingsSystem"
            width: parent.width
            visible: dialog.editor.isEmulated
            theme: dialog.theme
            label: qsTr("System")
            options: dialog.editor.systemNames.map(name => ({ name: name }))
            currentIndex: dialog.editor.systemIndex
            onChosen: index => dialog.editor.chooseSystem(index)
            FocusRing { zone: dialog.editor.isEmulated ? dialog.focusZone : null; index: 4; theme: dialog.theme; gap: -3; parentRadius: 8; onActivated: parent.popup.open() }
        }

        OutlinedChoice {
            objectName: "gameSettingsEmulator"
            width: parent.width
            visible: dialog.editor.isEmulated
            theme: dialog.theme
            label: qsTr("Emulator")
            options: dialog.editor.emulatorOptions
            currentIndex: dialog.editor.emulatorIndex
            onChosen: index => dialog.editor.chooseEmulator(index)
            FocusRing { zone: dialog.editor.isEmulated ? dialog.focusZone : null; index: 5; theme: dialog.theme; gap: -3; parentRadius: 8; onActivated: parent.popup.open() }
        }

        SettingsActionButton {
            objectName: "gameSettingsRom"
            visible: dialog.editor.isEmulated
            icon: "gamepad"
            text: dialog.editor.romText
            fill: Tint.of(dialog.theme.text, 0.1)
            ink: dialog.theme.text
            onTap: dialog.editor.changeRom()
            FocusRing { zone: dialog.editor.isEmulated ? dialog.focusZone : null; index: 6; theme: dialog.theme; gap: -3; parentRadius: 10; onActivated: parent.tap() }
        }

        TextLinkButton {
            objectName: "gameSettingsRomFolder"
            visible: dialog.editor.isEmulated
            theme: dialog.theme
            text: qsTr("…or choose a game folder")
            onTap: dialog.editor.changeRomFolder()
        }

        Text {
            objectName: "gameSettingsProgram"
            visible: !dialog.editor.isEmulated
            width: parent.width
            textFormat: Text.PlainText
            text: dialog.editor.programText
            color: Tint.of(dialog.theme.text, 0.7)
            font.pixelSize: 14
            elide: Text.ElideMiddle
        }

        SettingsActionButton {
            objectName: "gameSettingsWorkingFolder"
            visible: !dialog.editor.isEmulated
            icon: "folder_open"
            text: dialog.editor.workingFolderText
            fill: Tint.of(dialog.theme.text, 0.1)
            ink: dialog.theme.text
            onTap: dialog.editor.changeWorkingFolder()
            FocusRing { zone: dialog.editor.isEmulated ? null : dialog.focusZone; index: 4; theme: dialog.theme; gap: -3; parentRadius: 10; onActivated: parent.tap() }
        }

        OutlinedChoice {
            objectName: "gameSettingsTool"
            width: parent.width
            visible: dialog.editor.needsCompatibilityTool
            theme: dialog.theme
            label: qsTr("Compatibility Tool")
            options: dialog.editor.toolOptions
            currentIndex: dialog.editor.toolIndex
            onChosen: index => dialog.editor.chooseTool(index)
            FocusRing { zone: dialog.editor.isEmulated ? null : dialog.focusZone; index: 5; theme: dialog.theme; gap: -3; parentRadius: 8; onActivated: parent.popup.open() }
        }

        OutlinedField {
            id: argumentsField
            objectName: "gameSettingsArguments"
            width: parent.width
            theme: dialog.theme
            label: qsTr("Extra Arguments")
            placeholderText: dialog.editor.isEmulated ? "--max-frames=600" : "-windowed"
            placeholderTextColor: Tint.of(dialog.theme.text, 0.3)
            onTextEdited: dialog.editor.pendingArguments = text
            FocusRing { zone: dialog.focusZone; index: dialog.argumentsIndex; theme: dialog.theme; gap: -3; parentRadius: 8; takesKeys: argumentsField }
        }
    }
    }

    CoverPicker {
        id: coverPicker
        theme: dialog.theme
    }
}
