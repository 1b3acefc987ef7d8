import QtQuick
import Quelo.Model

// "Selected: <file name>" under a picker button, shown only while something is selected.
Text {
    textFormat: Text.PlainText
    property QueloTheme theme
    visible: text !== ""
    color: theme.active
    font.pixelSize: 12
    elide: Text.ElideMiddle
    width: parent.width
}
