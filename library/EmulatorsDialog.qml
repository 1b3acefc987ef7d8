import QtQuick
import Quelo

// "Emulators": what was found on this machine, the emulator each system uses, the tool for
// Windows programs, and the user's own emulators. Every choice is stored when it is made.
QueloDialog {
    id: dialog
    objectName: "emulatorsDialog"
    title: qsTr("Emulators")
    dismissText: qsTr("Close")
    focusRows: [1]

    property string ownProgram

    Column {
        width: 660
        spacing: 14

        Row {
            width: parent.width
            spacing: 12
            Text {
                objectName: "emulatorsFoundText"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - findAgain.width - 12
                textFormat: Text.PlainText
                text: EmulatorSetup.foundText
                color: Tint.of(dialog.theme.text, 0.7)
                font.pixelSize: 14
                elide: Text.ElideRight
            }
            SettingsActionButton {
                id: findAgain
                objectName: "emulatorsFindAgain"
                icon: "refresh"
                text: qsTr("Find Emulators Again")
                fill: Tint.of(dialog.theme.active, 0.15)
                ink: dialog.theme.active
                opacity: EmulatorSetup.finding ? 0.5 : 1
                onTap: EmulatorSetup.findAgain()
                FocusRing { zone: dialog.focusZone; index: 0; theme: dialog.theme; gap: -3; parentRadius: 10; onActivated: parent.tap() }
            }
        }

        ListView {
            id: systemList
            objectName: "emulatorsSystemList"
            width: parent.width
            height: 264
            clip: true
            spacing: 8
            boundsBehavior: Flickable.StopAtBounds
            model: EmulatorSetup.systems
            delegate: Row {
                required property var modelData
                required property int index
                width: systemList.width - 12
                spacing: 12
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 220
                    textFormat: Text.PlainText
                    text: modelData.name
                    color: dialog.theme.text
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                }
                OutlinedChoice {
                    objectName: "emulatorChoice_" + modelData.id
                    width: parent.width - 232
                    theme: dialog.theme
                    options: modelData.options
                    currentIndex: modelData.choiceIndex
                    onChosen: chosenIndex => EmulatorSetup.chooseForSystem(modelData.id, chosenIndex)
                }
            }
        }

        OutlinedChoice {
            objectName: "emulatorsToolChoice"
            width: parent.width
            theme: dialog.theme
            label: qsTr("Windows programs run through")
            options: EmulatorSetup.compatibilityTools
            currentIndex: EmulatorSetup.compatibilityToolIndex
            onChosen: index => EmulatorSetup.chooseCompatibilityTool(index)
        }

        Text {
            textFormat: Text.PlainText
            text: qsTr("YOUR OWN EMULATORS")
            color: Tint.of(dialog.theme.text, 0.5)
            font.pixelSize: 12
            font.weight: Font.Bold
            font.letterSpacing: 1.5
        }

        Repeater {
            model: EmulatorSetup.ownEmulators
            Row {
                required property var modelData
                spacing: 12
                Text {
                    objectName: "ownEmulator_" + modelData.id
                    width: 560
                    textFormat: Text.PlainText
                    text: modelData.name + " — " + modelData.program + " " + modelData.arguments
                    color: dialog.theme.text
                    font.pixelSize: 13
                    elide: Text.ElideMiddle
                }
                TextLinkButton {
                    theme: dialog.theme
                    text: qsTr("Remove")
                    onTap: EmulatorSetup.removeOwnEmulator(modelData.id)
                }
            }
        }

        Row {
            width: parent.width
            spacing: 12
            OutlinedField {
                id: ownName
                objectName: "ownEmulatorName"
                width: 170
                theme: dialog.theme
                label: qsTr("Name")
            }
            SettingsActionButton {
                objectName: "ownEmulatorProgram"
                width: 170
                icon: "folder"
                text: dialog.ownProgram === "" ? qsTr("Program…") : dialog.ownProgram.split("/").pop()
                fill: Tint.of(dialog.theme.text, 0.1)
                ink: dialog.theme.text
                onTap: FilePickers.pickFile({}, path => dialog.ownProgram = path)
            }
            OutlinedField {
                id: ownArguments
                objectName: "ownEmulatorArguments"
                width: parent.width - 170 - 170 - 100 - 36
                theme: dialog.theme
                label: qsTr("Arguments")
                placeholderText: "-f {rom}"
                placeholderTextColor: Tint.of(dialog.theme.text, 0.3)
            }
            SettingsActionButton {
                objectName: "ownEmulatorAdd"
                width: 100
                icon: "add"
                text: qsTr("Add")
                fill: dialog.theme.active
                ink: dialog.theme.bg
                onTap: {
                    ownError.text = EmulatorSetup.addOwnEmulator(ownName.text, dialog.ownProgram, ownArguments.text)
                    if (ownError.text === "") {
                        ownName.text = ""
                        ownArguments.text = ""
                        dialog.ownProgram = ""
                    }
                }
            }
        }

        Text {
            id: ownError
            objectName: "ownEmulatorError"
            visible: text !== ""
            textFormat: Text.PlainText
            color: "#FFFF5252"
            font.pixelSize: 12
        }
    }
}
