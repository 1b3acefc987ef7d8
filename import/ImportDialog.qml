import QtQuick
import Quelo.Model
import Quelo.Kit
import Quelo.Details
import Quelo.Import

// "Import Games": choose a source, (for a ROM folder) its folder and console, watch a long scan,
// tick the games to bring in, import them. openFresh() starts at the choice of sources; the
// dialog's rules live in ImportDialogState.
QueloDialog {
    id: dialog
    objectName: "importDialog"
    readonly property alias importer: importState
    readonly property int stage: importState.stage

    title: qsTr("Import Games")
    dismissText: stage === ImportDialogState.Stage.imported ? qsTr("Close") : qsTr("Cancel")
    confirmText: stage === ImportDialogState.Stage.romFolder ? qsTr("Scan Folder")
               : stage === ImportDialogState.Stage.preview ? importState.confirmText : ""
    confirmEnabled: stage === ImportDialogState.Stage.romFolder ? importState.canScanRomFolder : importState.canImport
    // The keys' rows of each stage: the sources one under another, then the tick box of games
    // not installed; the folder button, the console
    // field beside "Detect", "Back"; "Cancel Scan"; each system's tick box followed by its found
    // games, then "Back"; "Find Missing Covers".
    focusRows: stage === ImportDialogState.Stage.chooseSource ? focusZone.gridRows(sourceCount + 1, 1)
             : stage === ImportDialogState.Stage.romFolder ? [1, 2, 1]
             : stage === ImportDialogState.Stage.preview ? focusZone.gridRows(importState.preview.keyCount + 1, 1)
             : [1]
    readonly property int sourceCount: importState.sources.length

    // Each stage starts with the focus on its first item.
    onStageChanged: focusZone.focusItem(0)

    function openFresh() {
        importState.start()
        open()
    }

    onConfirmed: {
        if (stage === ImportDialogState.Stage.romFolder)
            importState.scanRomFolder()
        else
            importState.confirm()
    }
    onClosed: importState.dismiss()

    ImportDialogState {
        id: importState
        objectName: "importState"
    }

    Column {
        width: 480
        spacing: 14

        // Choosing a source.
        Column {
            width: parent.width
            spacing: 10
            visible: dialog.stage === ImportDialogState.Stage.chooseSource

            Repeater {
                model: importState.sources
                ImportSourceTile {
                    required property int index
                    required property var modelData
                    objectName: "importSource_" + modelData.name
                    width: parent.width
                    theme: dialog.theme
                    name: modelData.name
                    label: modelData.label
                    icon: modelData.icon
                    reason: modelData.reason
                    busy: importState.busy
                    onChoose: importState.chooseSource(modelData.name)
                    FocusRing {
                        zone: dialog.focusZone; index: parent.index; theme: dialog.theme; gap: 2; parentRadius: 14
                        onActivated: if (parent.available && !parent.busy) parent.choose()
                    }
                }
            }
            TickBoxLine {
                objectName: "importIncludeNotInstalled"
                width: parent.width
                theme: dialog.theme
                text: qsTr("Include games that are not installed")
                ticked: importState.includeNotInstalled
                enabled: !importState.busy
                onToggle: importState.includeNotInstalled = !importState.includeNotInstalled
                FocusRing {
                    zone: dialog.focusZone; index: dialog.sourceCount; theme: dialog.theme; gap: -3; parentRadius: 10
                    onActivated: parent.toggle()
                }
            }
        }

        // A ROM folder and its console.
        Column {
            width: parent.width
            spacing: 14
            visible: dialog.stage === ImportDialogState.Stage.romFolder

            FormButton {
                objectName: "importRomFolderButton"
                width: parent.width
                icon: "folder"
                label: qsTr("Select ROM Folder")
                color: Tint.of(dialog.theme.text, 0.1)
                textColor: dialog.theme.text
                onTap: importState.pickRomFolder()
                FocusRing { zone: dialog.focusZone; index: 0; theme: dialog.theme; gap: 2; parentRadius: 10; onActivated: parent.tap() }
            }
            SelectedLine {
                objectName: "importRomFolderSelected"
                text: importState.romFolderText
                textFormat: Text.PlainText
                theme: dialog.theme
            }
            Row {
                width: parent.width
                spacing: 12
                OutlinedField {
                    objectName: "importConsoleField"
                    width: parent.width - detectChip.width - parent.spacing
                    anchors.verticalCenter: parent.verticalCenter
                    theme: dialog.theme
                    label: qsTr("Console Name (e.g. ps2, snes, gba)")
                    text: importState.consoleText
                    onTextEdited: importState.consoleText = text
                    FocusRing { zone: dialog.focusZone; index: 1; theme: dialog.theme; gap: -3; parentRadius: 8; takesKeys: parent }
                }
                CategoryChip {
                    id: detectChip
                    objectName: "importDetectChip"
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Detect")
                    selected: importState.detectConsole
                    theme: dialog.theme
                    onClicked: importState.chooseDetect()
                    FocusRing { zone: dialog.focusZone; index: 2; theme: dialog.theme; gap: 2; parentRadius: 20; onActivated: parent.clicked() }
                }
            }
            StaticText {
                width: parent.width
                text: importState.consoleHint
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Tint.of(dialog.theme.text, 0.6)
                font.pixelSize: 12
            }
            TextLinkButton {
                objectName: "importBackFromFolder"
                theme: dialog.theme
                text: qsTr("\u2039 Back")
                leftPadding: 0
                onTap: importState.back()
                FocusRing { zone: dialog.focusZone; index: 3; theme: dialog.theme; gap: 2; parentRadius: 6; onActivated: parent.tap() }
            }
        }

        // A scan that takes a while.
        Column {
            objectName: "importProgress"
            width: parent.width
            spacing: 14
            visible: dialog.stage === ImportDialogState.Stage.scanning

            StaticText {
                objectName: "importProgressText"
                width: parent.width
                text: importState.progressText
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: dialog.theme.text
                font.pixelSize: 14
            }
            ScanProgressBar {
                width: parent.width
                theme: dialog.theme
                running: dialog.stage === ImportDialogState.Stage.scanning && dialog.visible
            }
            DialogButton {
                objectName: "importCancelScan"
                theme: dialog.theme
                text: qsTr("Cancel Scan")
                onTap: importState.cancelScan()
                FocusRing { zone: dialog.focusZone; index: 0; theme: dialog.theme; gap: 2; parentRadius: 20; onActivated: parent.tap() }
            }
        }

        // What was found.
        Column {
            width: parent.width
            spacing: 10
            visible: dialog.stage === ImportDialogState.Stage.preview

            StaticText {
                objectName: "importSummary"
                width: parent.width
                text: importState.summaryText
                textFormat: Text.PlainText
                color: Tint.of(dialog.theme.text, 0.7)
                font.pixelSize: 13
            }
            ListView {
                objectName: "importPreviewList"
                width: parent.width
                height: Math.min(contentHeight, dialog.parent ? dialog.parent.height - 360 : 360, 360)
                clip: true
                spacing: 4
                boundsBehavior: Flickable.StopAtBounds
                model: importState.preview
                // Follows the keyboard's row (a system's box: its first game), so the view scrolls to it.
                currentIndex: count >= 0 ? importState.preview.rowOfKeyIndex(dialog.focusZone.currentIndex) : -1
                highlightMoveDuration: 0
                section.property: "consoleName"
                section.delegate: ImportSystemHeader {
                    width: ListView.view.width
                    preview: importState.preview
                    theme: dialog.theme
                    focusZone: dialog.focusZone
                }
                delegate: ImportPreviewRow {
                    id: previewRow
                    width: ListView.view.width
                    theme: dialog.theme
                    onToggle: importState.setTicked(index, !ticked)
                    FocusRing {
                        zone: dialog.focusZone
                        index: previewRow.ListView.view.count >= 0 ? importState.preview.keyIndexOfRow(previewRow.index) : -1
                        theme: dialog.theme; gap: -3; parentRadius: 10
                        onActivated: previewRow.toggle()
                    }
                }
            }
            StaticText {
                objectName: "importMessage"
                visible: text !== ""
                width: parent.width
                text: importState.message
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: dialog.theme.active
                font.pixelSize: 13
            }
            TextLinkButton {
                objectName: "importBackFromPreview"
                theme: dialog.theme
                text: qsTr("\u2039 Back")
                leftPadding: 0
                onTap: importState.back()
                FocusRing {
                    zone: dialog.focusZone; index: importState.preview.keyCount; theme: dialog.theme; gap: 2; parentRadius: 6
                    onActivated: parent.tap()
                }
            }
        }

        // Done: covers for the games that came without one.
        Column {
            width: parent.width
            spacing: 14
            visible: dialog.stage === ImportDialogState.Stage.imported

            Row {
                spacing: 10
                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "check_circle"
                    size: 24
                    color: dialog.theme.active
                }
                StaticText {
                    objectName: "importDoneText"
                    anchors.verticalCenter: parent.verticalCenter
                    text: importState.importedText
                    textFormat: Text.PlainText
                    color: dialog.theme.text
                    font.pixelSize: 16
                    font.weight: Font.DemiBold
                }
            }
            FormButton {
                objectName: "importFindCovers"
                width: parent.width
                icon: MissingCovers.running ? "close" : "image_search"
                label: MissingCovers.running ? qsTr("Stop Finding Covers") : qsTr("Find Missing Covers")
                color: Tint.of(dialog.theme.active, 0.15)
                textColor: dialog.theme.active
                onTap: MissingCovers.running ? MissingCovers.cancel() : MissingCovers.start()
                FocusRing { zone: dialog.focusZone; index: 0; theme: dialog.theme; gap: 2; parentRadius: 10; onActivated: parent.tap() }
            }
            StaticText {
                objectName: "importCoversText"
                visible: text !== ""
                width: parent.width
                text: MissingCovers.statusText
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Tint.of(dialog.theme.text, 0.7)
                font.pixelSize: 13
            }
        }
    }
}
