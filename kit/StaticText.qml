import QtQuick

// A text that tells something (a heading, the status, a game's field, a found game's row): screen
// readers read it as static text.
Text {
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
