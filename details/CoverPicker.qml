import QtQuick
import Quelo.Platform
import Quelo.Kit
import Quelo.Details

// The cover picker. showCoverPicker(title, onPicked) plays the click, opens the dialog and searches
// SteamGridDB for the title; a click on a cover calls onPicked with its address (at most once per
// opening) and closes the dialog. Cancel, Escape or a click outside pick nothing.
QueloDialog {
    id: picker
    objectName: "coverPicker"
    // The covers found, as many to a row as the grid shows, above the buttons.
    focusRows: grid.visible ? focusZone.gridRows(grid.count, Math.max(1, Math.floor(grid.width / grid.cellWidth))) : []
    title: pickerState.heading
    titleSize: 18

    property var pickedCallback: null

    function showCoverPicker(gameTitle, onPicked) {
        QueloAudio.playClick()
        picker.pickedCallback = onPicked
        pickerState.search(gameTitle)
        open()
    }

    onClosed: pickerState.close()

    CoverPickerState {
        id: pickerState
        objectName: "coverPickerState"
        onPicked: address => {
            const handOver = picker.pickedCallback
            picker.pickedCallback = null
            if (handOver)
                handOver(address)
            picker.accept()
        }
    }

    Item {
        objectName: "coverPickerArea"
        width: 620
        height: 420

        ProgressRing {
            objectName: "coverPickerSearching"
            anchors.centerIn: parent
            color: picker.theme.active
            visible: pickerState.phase === CoverPickerState.Phase.searching
        }

        Text {
            objectName: "coverPickerEmpty"
            textFormat: Text.PlainText
            anchors.centerIn: parent
            width: parent.width
            visible: pickerState.phase === CoverPickerState.Phase.noResult
            text: pickerState.emptyText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Tint.of(picker.theme.text, 0.6)
            font.pixelSize: 14
        }

        GridView {
            id: grid
            objectName: "coverPickerGrid"
            readonly property size tile: pickerState.tileSize(parent.width)
            width: parent.width + pickerState.tileSpacing
            height: parent.height
            clip: true
            visible: pickerState.phase === CoverPickerState.Phase.results
            model: visible ? pickerState.covers : []
            cellWidth: tile.width + pickerState.tileSpacing
            cellHeight: tile.height + pickerState.tileSpacing
            boundsBehavior: Flickable.StopAtBounds

            delegate: CoverTile {
                objectName: "coverTile" + index
                required property string modelData
                required property int index
                width: grid.tile.width
                height: grid.tile.height
                address: modelData
                theme: picker.theme
                onTap: pickerState.pick(modelData)
                FocusRing { zone: picker.focusZone; index: parent.index; theme: picker.theme; gap: -3; parentRadius: 10; onActivated: parent.tap() }
            }
        }
    }
}
