import QtQuick
import QtQuick.Controls
import Quelo.Kit
import Quelo.Themes

// "Import Theme": reads a pasted theme code. A valid code is saved (it becomes the current theme)
// and the dialog closes; an invalid one shows "Invalid theme code" under the field until the
// dialog closes.
QueloDialog {
    id: dialog
    objectName: "importThemeDialog"
    property var saveCustomTheme

    dismissText: qsTr("Cancel")
    confirmText: qsTr("Import")
    // The code field (Tab leaves it), then the buttons.
    focusRows: [1]
    onConfirmed: if (importState.importCode(codeField.text)) dialog.accept()

    ThemeImportState {
        id: importState
        onImported: theme => dialog.saveCustomTheme(theme)
    }

    Column {
        width: 380
        spacing: 0

        Text {
            text: qsTr("Import Theme")
            color: dialog.theme.text
            font.pixelSize: 18
        }
        Item { width: 1; height: 8 }
        Text {
            width: parent.width
            wrapMode: Text.Wrap
            text: qsTr("Paste a theme code shared by someone else.")
            color: Tint.of(dialog.theme.text, 0.6)
            font.pixelSize: 13
        }
        Item { width: 1; height: 12 }
        Item {
            width: parent.width
            height: 3 * Math.ceil(fontMetrics.height) + 2 * 12

            Rectangle {
                anchors.fill: parent
                color: "transparent"
                radius: 8
                border.width: codeField.activeFocus ? 2 : 1
                border.color: codeField.activeFocus ? dialog.theme.active : Tint.of(dialog.theme.text, 0.2)
            }
            ScrollView {
                anchors.fill: parent
                anchors.margins: 2
                TextArea {
                    id: codeField
                    objectName: "importCodeField"
                    Accessible.name: qsTr("Theme code")
                    wrapMode: TextEdit.WrapAnywhere
                    focus: true
                    color: dialog.theme.text
                    font.pixelSize: 12
                    placeholderText: qsTr("Paste code here...")
                    placeholderTextColor: Tint.of(dialog.theme.text, 0.3)
                    selectByMouse: true
                    selectionColor: Tint.of(dialog.theme.active, 0.4)
                    padding: 10
                    background: null
                }
            }
            FontMetrics { id: fontMetrics; font: codeField.font }
            FocusRing { zone: dialog.focusZone; index: 0; theme: dialog.theme; gap: 2; parentRadius: 8; takesKeys: codeField }
        }
        Text {
            objectName: "importError"
            textFormat: Text.PlainText
            visible: importState.errorText !== ""
            topPadding: 6
            leftPadding: 12
            text: importState.errorText
            color: "#FFFF5252"
            font.pixelSize: 12
        }
    }
}
