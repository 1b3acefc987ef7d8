import QtQuick
import Quelo.Model
import Quelo.Kit
import Quelo.Views

// A note on the network dashboard: title and a fading preview. It does not react to clicks.
Rectangle {
    id: card
    property Note note
    property QueloTheme theme
    readonly property alias shownTitle: titleLabel.text

    width: 280
    radius: 20
    color: Tint.of(theme.glass, 0.5)
    border.width: 1
    border.color: Tint.of(theme.text, 0.1)

    Column {
        id: body
        anchors.fill: parent
        anchors.margins: 20
        spacing: 8

        Text {
            id: titleLabel
            textFormat: Text.PlainText
            width: parent.width
            text: NoteTexts.cardTitle(card.note)
            color: card.theme.text
            font.pixelSize: 18
            font.weight: 700
            elide: Text.ElideRight
            maximumLineCount: 1
        }

        FadingText {
            width: parent.width
            height: body.height - y
            text: card.note ? card.note.content : ""
            color: Tint.of(card.theme.text, 0.7)
            pixelSize: 14
        }
    }
}
