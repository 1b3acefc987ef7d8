import QtQuick
import QtQuick.Controls
import Quelo.Model
import Quelo.Kit
import Quelo.Themes

// The theme studio: builds a custom theme from the pending values in `studio` (seeded by the
// opener), shows it in a live preview, saves it, and manages the custom themes (copy code, delete,
// import). The dialog itself is painted in the current theme.
QueloDialog {
    id: dialog
    objectName: "themeStudio"
    property ThemeStudioState studio
    property var saveCustomTheme
    property var deleteCustomTheme

    dismissText: qsTr("Close")
    confirmText: qsTr("Save Theme")
    // The studio's rows of keys; the dialog's buttons follow.
    readonly property int importIndex: 3 + dialog.studio.swatchLabels.length
    focusRows: dialog.studio.focusRows(CustomThemes.count)
    confirmIcon: "save_rounded"
    onConfirmed: {
        dialog.saveCustomTheme(dialog.studio.buildTheme())
        dialog.accept()
    }

    Column {
        spacing: 20

        Row {
            spacing: 10
            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: "palette_rounded"
                size: 24
                color: dialog.theme.active
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Theme Studio")
                color: dialog.theme.text
                font.pixelSize: 18
            }
        }

        ScrollView {
            id: scroller
            objectName: "studioScroll"
            width: 480
            // Leaves room for the heading and the buttons inside the window.
            height: dialog.parent ? Math.min(form.implicitHeight, dialog.parent.height - 190) : form.implicitHeight
            contentWidth: 480
            contentHeight: form.implicitHeight
            clip: true

            Column {
                id: form
                width: 480

                ThemePreviewCard {
                    objectName: "studioPreview"
                    width: parent.width
                    studio: dialog.studio
                }

                Item { width: 1; height: 18 }
                OutlinedField {
                    objectName: "themeNameField"
                    width: parent.width
                    theme: dialog.theme
                    label: qsTr("Theme Name")
                    text: dialog.studio.name
                    onTextEdited: dialog.studio.name = text
                    FocusRing { zone: dialog.focusZone; index: 0; theme: dialog.theme; gap: -3; parentRadius: 8; takesKeys: parent }
                }

                Item { width: 1; height: 14 }
                Row {
                    width: parent.width
                    spacing: 12
                    Text {
                        id: modeLabel
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Mode:")
                        color: Tint.of(dialog.theme.text, 0.7)
                        font.pixelSize: 14
                    }
                    StudioModeSwitch {
                        width: parent.width - modeLabel.width - parent.spacing
                        theme: dialog.theme
                        studio: dialog.studio
                        focusZone: dialog.focusZone
                        focusIndex: 1
                    }
                }

                Item { width: 1; height: 18 }
                Grid {
                    id: swatches
                    width: parent.width
                    columns: 3
                    columnSpacing: 12
                    rowSpacing: 12
                    Repeater {
                        model: dialog.studio.swatchLabels
                        StudioSwatch {
                            required property int index
                            required property string modelData
                            objectName: "swatch" + index
                            width: (swatches.width - 2 * swatches.columnSpacing) / 3
                            theme: dialog.theme
                            label: modelData
                            value: dialog.studio.swatchColors[index]
                            onTap: colorPicker.show(index, value)
                            FocusRing { zone: dialog.focusZone; index: 3 + parent.index; theme: dialog.theme; gap: 4; parentRadius: 10; onActivated: parent.tap() }
                        }
                    }
                }

                Item {
                    width: parent.width
                    height: 34
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width
                        height: 1
                        color: Tint.of(dialog.theme.text, 0.1)
                    }
                }

                Item {
                    width: parent.width
                    height: importButton.height
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Your Themes")
                        color: Tint.of(dialog.theme.text, 0.7)
                        font.pixelSize: 14
                        font.bold: true
                    }
                    Item {
                        id: importButton
                        objectName: "importCodeButton"
                        Accessible.role: Accessible.Button
                        Accessible.name: qsTr("Import Code")
                        Accessible.onPressAction: importer.open()
                        anchors.right: parent.right
                        width: importLabel.implicitWidth + 12
                        height: importLabel.implicitHeight + 12
                        Row {
                            id: importLabel
                            anchors.centerIn: parent
                            spacing: 6
                            Icon {
                                anchors.verticalCenter: parent.verticalCenter
                                name: "download_rounded"
                                size: 16
                                color: dialog.theme.active
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: qsTr("Import Code")
                                color: dialog.theme.active
                                font.pixelSize: 14
                                font.weight: Font.DemiBold
                            }
                        }
                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: importer.open()
                        }
                        FocusRing { zone: dialog.focusZone; index: dialog.importIndex; theme: dialog.theme; gap: -3; parentRadius: 6; onActivated: importer.open() }
                    }
                }

                Item { width: 1; height: 8 }
                Text {
                    objectName: "noCustomThemes"
                    visible: CustomThemes.count === 0
                    text: qsTr("No custom themes yet. Build one above!")
                    color: Tint.of(dialog.theme.text, 0.4)
                    font.pixelSize: 12
                }
                Flow {
                    objectName: "customThemeChips"
                    width: parent.width
                    spacing: 8
                    Repeater {
                        model: CustomThemes
                        CustomThemeChip {
                            objectName: "customThemeChip" + index
                            theme: dialog.theme
                            entry: model.record
                            onShare: dialog.studio.copyCode(entry)
                            onRemove: dialog.deleteCustomTheme(entry)
                            focusZone: dialog.focusZone
                            focusIndex: dialog.importIndex + 1 + 2 * index
                        }
                    }
                }
            }
        }
    }

    DialogLoader {
        id: colorPicker
        property int swatch
        property color startColor
        function show(index, color) {
            swatch = index
            startColor = color
            open()
        }
        sourceComponent: PickColorDialog {
            theme: dialog.theme
            startColor: colorPicker.startColor
            onPicked: color => dialog.studio.setSwatchColor(colorPicker.swatch, color)
        }
    }

    DialogLoader {
        id: importer
        sourceComponent: ImportThemeDialog {
            theme: dialog.theme
            saveCustomTheme: dialog.saveCustomTheme
        }
    }
}
