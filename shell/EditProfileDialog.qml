import QtQuick
import Quelo.Kit
import Quelo.Shell

// "Edit Profile": the picture chooser and the display name, changed only by "Save".
QueloDialog {
    id: dialog
    property QueloShellState shell

    function show() {
        edit.begin()
        nameField.text = edit.workingName
        open()
    }

    title: qsTr("Edit Profile")
    // The picture, the name, then the buttons.
    focusRows: [1, 1]
    confirmText: qsTr("Save")
    onConfirmed: {
        edit.workingName = nameField.text
        edit.save()
        accept()
    }

    ProfileEditState {
        id: edit
        shell: dialog.shell
    }

    Item {
        width: 320
        height: chooser.height + 20 + nameField.height

        Item {
            id: chooser
            objectName: "profilePictureChooser"
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Choose a profile picture")
            anchors.horizontalCenter: parent.horizontalCenter
            width: 88
            height: 88

            Rectangle {
                anchors.fill: parent
                radius: 44
                color: dialog.theme.active
                CircleImage {
                    id: picture
                    objectName: "profileDialogPicture"
                    anchors.fill: parent
                    source: edit.workingImage
                }
                Icon {
                    anchors.centerIn: parent
                    visible: !picture.loaded
                    name: "person"
                    size: 44
                    color: dialog.theme.bg
                }
            }
            Rectangle {
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                width: 14 + 12 + 2
                height: width
                radius: width / 2
                color: dialog.theme.glass
                border.width: 1
                border.color: Tint.of(dialog.theme.text, 0.2)
                Icon {
                    anchors.centerIn: parent
                    name: "edit"
                    size: 14
                    color: dialog.theme.text
                }
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: edit.pickPicture()
            }
            FocusRing { zone: dialog.focusZone; index: 0; theme: dialog.theme; gap: 2; parentRadius: 44; onActivated: edit.pickPicture() }
        }

        OutlinedField {
            id: nameField
            objectName: "profileNameField"
            y: chooser.height + 20
            width: parent.width
            theme: dialog.theme
            label: qsTr("Display Name")
            FocusRing { zone: dialog.focusZone; index: 1; theme: dialog.theme; gap: -3; parentRadius: 8; takesKeys: nameField }
        }
    }
}
