import QtQuick
import Qt5Compat.GraphicalEffects
import Quelo.Model
import Quelo.Kit

// One console of the grid's sidebar: an 80 by 80 glass tile, ringed and glowing while chosen.
Item {
    id: tile
    Accessible.role: Accessible.Button
    Accessible.onPressAction: tile.clicked()
    Accessible.checkable: true
    Accessible.checked: selected

    property int pictureKind
    property url iconSource
    property string fallbackLetter
    property bool selected: false
    property QueloTheme theme
    signal clicked()

    width: 80
    height: 80

    RectangularGlow {
        anchors.fill: parent
        glowRadius: 15
        cornerRadius: 20 + glowRadius
        color: Tint.of(tile.theme.active, 0.3)
        opacity: tile.selected ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 200 } }
    }

    Rectangle {
        anchors.fill: parent
        radius: 20
        color: tile.selected ? tile.theme.glass : Tint.of(tile.theme.glass, 0.3)
        border.width: tile.selected ? 3 : 1
        border.color: tile.selected ? tile.theme.active : Tint.of(tile.theme.text, 0.1)
        Behavior on color { ColorAnimation { duration: 200 } }
        Behavior on border.color { ColorAnimation { duration: 200 } }
    }

    PlatformPicture {
        anchors.fill: parent
        kind: tile.pictureKind
        iconSource: tile.iconSource
        fallbackLetter: tile.fallbackLetter
        theme: tile.theme
        allIconSize: 30
        allIconColor: tile.selected ? tile.theme.active : Tint.of(tile.theme.text, 0.5)
        iconMargin: 8
        cornerRadius: 18
        letterSize: 24
        letterColor: Tint.of(tile.theme.text, 0.5)
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: tile.clicked()
    }
}
