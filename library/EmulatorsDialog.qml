import QtQuick
import Quelo.Model
import Quelo.Kit
import Quelo.Details

// "Emulators": what was found on this machine, the emulator each system uses, the tool for
// Windows programs, and the user's own emulators. Every choice is stored when it is made.
QueloDialog {
    id: dialog
    objectName: "emulatorsDialog"
    title: qsTr("Emulators")
    dismissText: qsTr("Close")
    // Rows of the keys: "Find Emulators Again", one per system, the tool for Windows programs, one
    // per own emulator (its "Remove"), then the fields that add one.
    readonly property int systemCount: EmulatorSetup.systems.length
    readonly property int toolIndex: 1 + systemCount
    readonly property int ownIndex: toolIndex + 1
    readonly property int addIndex: ownIndex + EmulatorSetup.ownEmulators.length
    focusRows: [1].concat(Array(systemCount + 1 + EmulatorSetup.ownEmulators.length).fill(1), [4])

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
            // The system the keys are on is kept in sight.
            Connections {
                target: dialog.focusZone
                function onFocusChanged() {
                    const at = dialog.focusZone.currentIndex - 1
                    if (at >= 0 && at < dialog.systemCount)
                        systemList.positionViewAtIndex(at, ListView.Contain)
                }
            }
            delegate: Row {
                id: systemRow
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
                    FocusRing { zone: dialog.focusZone; index: 1 + systemRow.index; theme: dialog.theme; gap: -3; parentRadius: 8; onActivated: parent.popup.open() }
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
            FocusRing { zone: dialog.focusZone; index: dialog.toolIndex; theme: dialog.theme; gap: -3; parentRadius: 8; onActivated: parent.popup.open() }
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
                id: ownRow
                required property var modelData
                required property int index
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
                    FocusRing { zone: dialog.focusZone; index: dialog.ownIndex + ownRow.index; theme: dialog.theme; gap: 0; parentRadius: 8; onActivated: parent.tap() }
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
                FocusRing { zone: dialog.focusZone; index: dialog.addIndex; theme: dialog.theme; gap: -3; parentRadius: 8; takesKeys: ownName }
            }
            SettingsActionButton {
                objectName: "ownEmulatorProgram"
                width: 170
                icon: "folder"
                text: dialog.ownProgram === "" ? qsTr("Program…") : dialog.ownProgram.split("/").pop()
                fill: Tint.of(dialog.theme.text, 0.1)
                ink: dialog.theme.text
                onTap: FilePickers.pickFile({}, path => dialog.ownProgram = path)
                FocusRing { zone: dialog.focusZone; index: dialog.addIndex + 1; theme: dialog.theme; gap: -3; parentRadius: 10; onActivated: parent.tap() }
            }
            OutlinedField {
                id: ownArguments
                objectName: "ownEmulatorArguments"
                width: parent.width - 170 - 170 - 100 - 36
                theme: dialog.theme
                label: qsTr("Arguments")
                placeholderText: "-f {rom}"
                placeholderTextColor: Tint.of(dialog.theme.text, 0.3)
                FocusRing { zone: dialog.focusZone; index: dialog.addIndex + 2; theme: dialog.theme; gap: -3; parentRadius: 8; takesKeys: ownArguments }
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
                FocusRing { zone: dialog.focusZone; index: dialog.addIndex + 3; theme: dialog.theme; gap: -3; parentRadius: 10; onActivated: parent.tap() }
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
