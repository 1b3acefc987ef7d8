import QtQuick
import Quelo.Platform
import Quelo.Kit

// "Pick a Color": an HSV picker on the starting colour. "Select" gives back the last colour the
// picker reported (the starting colour if nothing changed); any other way out gives back nothing.
QueloDialog {
    id: dialog
    objectName: "pickColorDialog"
    property color startColor
    signal picked(color color)

    dismissText: qsTr("Cancel")
    confirmText: qsTr("Select")
    // The square, the hue bar and the hex field.
    focusRows: [1, 1, 1]
    onConfirmed: {
        QueloAudio.playClick()
        dialog.picked(picker.picked)
        dialog.accept()
    }

    Column {
        spacing: 20

        Text {
            text: qsTr("Pick a Color")
            color: dialog.theme.text
            font.pixelSize: 18
        }

        HsvPickerView {
            id: picker
            objectName: "hsvPicker"
            width: 320
            initial: dialog.startColor
            accent: dialog.theme.active
            textColor: dialog.theme.text
            backing: dialog.theme.glass
            theme: dialog.theme
            focusZone: dialog.focusZone
        }
    }
}
