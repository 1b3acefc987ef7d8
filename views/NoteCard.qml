import QtQuick
import Qt5Compat.GraphicalEffects
import Quelo.Model
import Quelo.Kit
import Quelo.Views

// One note in the notes grid. The whole card is one click area.
Item {
    id: card
    Accessible.role: Accessible.Button
    Accessible.name: card.note ? card.note.title : ""
    Accessible.onPressAction: card.opened()
    property Note note
    property QueloTheme theme
    signal opened()

    // Cached: the shadow is blurred once, not on every frame the page scrolls.
    DropShadow {
        anchors.fill: panel
        source: panel
        cached: true
        color: Qt.rgba(0, 0, 0, 0.1)
        verticalOffset: 5
        radius: 15
        samples: 31
        transparentBorder: true
    }

    Rectangle {
        id: panel
        anchors.fill: parent
        radius: 20
        color: Tint.of(card.theme.glass, 0.6)
        border.width: 1
        border.color: Tint.of(card.theme.text, 0.1)

        Column {
            id: body
            anchors.fill: parent
            anchors.margins: 25
            spacing: 10

            Text {
                objectName: "noteCardTitle"
                textFormat: Text.PlainText
                width: parent.width
                text: NoteTexts.cardTitle(card.note)
                color: card.theme.text
                font.pixelSize: 20
                font.weight: 700
                elide: Text.ElideRight
                maximumLineCount: 1
            }

            FadingText {
                width: parent.width
                height: body.height - y - dateText.height - body.spacing
                text: card.note ? card.note.content : ""
                color: Tint.of(card.theme.text, 0.7)
                pixelSize: 14
            }

            Text {
                id: dateText
                objectName: "noteCardDate"
                textFormat: Text.PlainText
                text: NoteTexts.dateText(card.note)
                color: card.theme.active
                font.pixelSize: 12
                font.weight: 700
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: card.opened()
    }
}
