import QtQuick
import Quelo

// "Game Settings": the cover preview, the title field, and the buttons that change the game's
// cover and executable at once. "Save" applies the typed title.
QueloDialog {
    id: dialog
    objectName: "gameSettingsDialog"
    // The title, the three actions, then the buttons.
    focusRows: [1, 1, 1, 1]

    property GameSettingsState editor
    property QueloShellState shell

    title: "Game Settings"
    confirmText: "Save"
    onConfirmed: editor.save()
    onDismissed: editor.dismiss()

    Connections {
        target: dialog.editor
        function onIsOpenChanged() {
            if (dialog.editor.isOpen) {
                titleField.text = dialog.editor.pendingTitle
                dialog.open()
            } else if (dialog.opened) {
                dialog.accept()
            }
        }
    }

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
            label: "Game Title"
            onTextEdited: dialog.editor.pendingTitle = text
            FocusRing { zone: dialog.focusZone; index: 0; theme: dialog.theme; gap: -3; parentRadius: 8; takesKeys: titleField }
        }

        SettingsActionButton {
            objectName: "gameSettingsFindCover"
            icon: "image_search"
            text: "Find Cover Art (SteamGridDB)"
            fill: Tint.of(dialog.theme.active, 0.15)
            ink: dialog.theme.active
            onTap: coverPicker.showCoverPicker(dialog.editor.coverSearchTitle,
                                               address => dialog.editor.applyServiceCover(address))
            FocusRing { zone: dialog.focusZone; index: 1; theme: dialog.theme; gap: -3; parentRadius: 10; onActivated: parent.tap() }
        }

        SettingsActionButton {
            objectName: "gameSettingsLocalCover"
            icon: "image"
            text: "Change Cover (Local File)"
            fill: Tint.of(dialog.theme.text, 0.1)
            ink: dialog.theme.text
            onTap: dialog.editor.changeLocalCover()
            FocusRing { zone: dialog.focusZone; index: 2; theme: dialog.theme; gap: -3; parentRadius: 10; onActivated: parent.tap() }
        }

        SettingsActionButton {
            objectName: "gameSettingsExecutable"
            icon: "folder"
            text: "Change Executable"
            fill: Tint.of(dialog.theme.text, 0.1)
            ink: dialog.theme.text
            onTap: dialog.editor.changeExecutable()
            FocusRing { zone: dialog.focusZone; index: 3; theme: dialog.theme; gap: -3; parentRadius: 10; onActivated: parent.tap() }
        }
    }

    CoverPicker {
        id: coverPicker
        theme: dialog.theme
    }
}
