import QtQuick
import QtQuick.Controls

// The confirmation of a copied theme code, along the bottom of the main window while the studio
// state shows a message.
Popup {
    id: snackBar
    objectName: "themeCodeSnackBar"
    property string message

    parent: Overlay.overlay
    x: 0
    y: parent ? parent.height - height : 0
    width: parent ? parent.width : 0
    height: 48
    padding: 0
    closePolicy: Popup.NoAutoClose
    visible: message !== ""

    background: Rectangle { color: "#FF323232" }
    contentItem: Text {
        leftPadding: 24
        rightPadding: 24
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        text: snackBar.message
        textFormat: Text.PlainText
        color: "#FFFFFFFF"
        font.pixelSize: 14
    }
}
