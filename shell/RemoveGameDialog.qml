import QtQuick
import Quelo.Kit
import Quelo.Shell

// "Remove Game": asks before a game leaves the library from its context menu.
QueloDialog {
    id: dialog
    objectName: "removeGameDialog"

    property RemoveGameConfirmation confirmation

    title: qsTr("Remove Game")
    confirmText: qsTr("Remove")
    confirmDestructive: true
    onConfirmed: confirmation.confirm()
    onDismissed: confirmation.dismiss()

    Connections {
        target: dialog.confirmation
        function onGameChanged() {
            if (dialog.confirmation.isOpen)
                dialog.open()
            else if (dialog.opened)
                dialog.accept()
        }
    }

    Text {
        objectName: "removeGameQuestion"
        width: Math.min(implicitWidth, 420)
        text: dialog.confirmation.question
        color: Tint.of(dialog.theme.text, 0.7)
        font.pixelSize: 15
        lineHeight: 1.3
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }
}
