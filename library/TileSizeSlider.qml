import QtQuick
import QtQuick.Controls
import Quelo.Model
import Quelo.Kit
import Quelo.Library

// The grid's tile size, 150 to 400, moved continuously; with the keyboard focus on its item
// `focusIndex` of `focusZone`, Left and Right move it in steps of 25.
Slider {
    id: slider

    property LibraryViewState library
    property QueloTheme theme
    property FocusZone focusZone
    property int focusIndex: 0

    width: 120
    height: 24
    from: slider.library.minimumTileSize
    to: slider.library.maximumTileSize
    padding: 6
    stepSize: 25
    snapMode: Slider.NoSnap
    value: slider.library.gridTileSize
    onMoved: slider.library.gridTileSize = value
    Accessible.name: qsTr("Tile size")

    FocusRing { zone: slider.focusZone; index: slider.focusIndex; theme: slider.theme; gap: 2; parentRadius: 12; takesKeys: slider }

    background: Rectangle {
        x: slider.leftPadding
        y: slider.topPadding + slider.availableHeight / 2 - height / 2
        width: slider.availableWidth
        height: 4
        radius: 2
        color: Tint.of(slider.theme.text, 0.2)

        Rectangle {
            width: slider.visualPosition * parent.width
            height: parent.height
            radius: 2
            color: slider.theme.active
        }
    }

    handle: Rectangle {
        x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
        y: slider.topPadding + slider.availableHeight / 2 - height / 2
        width: 12
        height: 12
        radius: 6
        color: slider.theme.active
    }
}
