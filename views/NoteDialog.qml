import QtQuick
import QtQuick.Controls
import Quelo.Kit
import Quelo.Views

// The note dialog over the notes page, for one NoteDialogState. Its own buttons replace the
// common pair: "Delete" (only when editing), "Cancel" and "Save".
QueloDialog {
    id: popup
    objectName: "noteDialog"
    property NoteDialogState dialog

    title: dialog.heading
    dismissText: ""
    confirmText: ""
    onDismissed: dialog.dismiss()
    // The title, the text, then "Delete" (when editing), "Cancel" and "Save".
    focusRows: [1, 1, popup.dialog.isEditing ? 3 : 2]
    readonly property int firstButtonIndex: popup.dialog.isEditing ? 3 : 2

    TextField {
        id: titleField
        objectName: "noteTitleField"
        Accessible.role: Accessible.EditableText
        Accessible.name: qsTr("Title")
        width: 500
        text: popup.dialog.workingTitle
        onTextEdited: popup.dialog.workingTitle = text
        placeholderText: qsTr("Title")
        placeholderTextColor: Tint.of(popup.theme.text, 0.5)
        color: popup.theme.text
        font.pixelSize: 18
        font.weight: 700
        leftPadding: 0
        rightPadding: 0
        background: null
        focus: true
        FocusRing { zone: popup.focusZone; index: 0; theme: popup.theme; gap: 4; parentRadius: 4; takesKeys: titleField }
    }

    Item {
        width: 500
        height: 21
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: 1
            color: Tint.of(popup.theme.text, 0.1)
        }
    }

    ScrollView {
        width: 500
        // Grows with the text up to eight lines, then scrolls.
        height: Math.min(contentField.implicitHeight,
                         8 * contentMetrics.lineSpacing + contentField.topPadding + contentField.bottomPadding)

        TextArea {
            id: contentField
            objectName: "noteContentField"
            Accessible.role: Accessible.EditableText
            Accessible.name: qsTr("Note")
            text: popup.dialog.workingContent
            onTextChanged: popup.dialog.workingContent = text
            placeholderText: qsTr("Write your thoughts here...")
            placeholderTextColor: Tint.of(popup.theme.text, 0.3)
            color: popup.theme.text
            font.pixelSize: 14
            wrapMode: TextEdit.Wrap
            leftPadding: 0
            rightPadding: 0
            background: null
            FocusRing { zone: popup.focusZone; index: 1; theme: popup.theme; gap: 4; parentRadius: 4; takesKeys: contentField }
        }

        FontMetrics {
            id: contentMetrics
            font: contentField.font
        }
    }

    Item { width: 1; height: 4 }

    Row {
        anchors.right: parent.right
        spacing: 8

        Item {
            objectName: "noteDeleteButton"
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Delete")
            Accessible.onPressAction: popup.dialog.deleteNote()
            visible: popup.dialog.isEditing
            width: deleteLabel.implicitWidth + 48
            height: 40
            Text {
                id: deleteLabel
                anchors.centerIn: parent
                text: qsTr("Delete")
                color: "#FFFF5252"
                font.pixelSize: 14
                font.weight: Font.DemiBold
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: popup.dialog.deleteNote()
            }
            FocusRing { zone: popup.focusZone; index: 2; theme: popup.theme; gap: 2; parentRadius: 20; onActivated: popup.dialog.deleteNote() }
        }
        DialogButton {
            objectName: "noteCancelButton"
            theme: popup.theme
            text: qsTr("Cancel")
            onTap: popup.close()
            FocusRing { zone: popup.focusZone; index: popup.firstButtonIndex; theme: popup.theme; gap: 2; parentRadius: 20; onActivated: parent.tap() }
        }
        DialogButton {
            objectName: "noteSaveButton"
            theme: popup.theme
            text: qsTr("Save")
            kind: "confirm"
            onTap: popup.dialog.save()
            FocusRing { zone: popup.focusZone; index: popup.firstButtonIndex + 1; theme: popup.theme; gap: 2; parentRadius: 20; onActivated: parent.tap() }
        }
    }
}
