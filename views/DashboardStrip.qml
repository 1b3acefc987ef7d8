import QtQuick
import QtQuick.Controls
import Quelo.Model
import Quelo.Kit

// A horizontal strip of the network dashboard, with its own scroll bar and a centred text when
// its list is empty.
ListView {
    id: strip
    property string emptyText
    property QueloTheme theme
    signal emptySpotClicked()

    width: parent ? parent.width : 0
    orientation: ListView.Horizontal
    spacing: 20
    boundsBehavior: Flickable.DragAndOvershootBounds
    clip: true
    ScrollBar.horizontal: ScrollBar {}

    EmptySpotArea {
        flickable: strip
        onClicked: strip.emptySpotClicked()
    }

    Text {
        objectName: strip.objectName + "Empty"
        textFormat: Text.PlainText
        anchors.centerIn: parent
        visible: strip.emptyText !== "" && strip.count === 0
        text: strip.emptyText
        color: Tint.of(strip.theme.text, 0.5)
        font.pixelSize: 14
    }
}
