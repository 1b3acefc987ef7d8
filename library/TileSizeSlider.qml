import QtQuick
import QtQuick.Controls
import Quelo

// The grid's tile size, 150 to 400, moved continuously.
Slider {
    id: slider

    property LibraryViewState library
    property QueloTheme theme

    width: 120
    height: 24
    from: slider.library.minimumTileSize
    to: slider.library.maximumTileSize
    padding: 6
    value: slider.library.gridTileSize
    onMoved: slider.library.gridTileSize = value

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
