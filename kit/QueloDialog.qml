import QtQuick
import QtQuick.Controls
import Quelo.Model
import Quelo.Kit

// The program's modal dialog: the rest of the screen dimmed and blocked, a glass panel with rounded
// corners and a thin border, a heading, the content, then the buttons. A click outside or Escape
// dismisses it like the dismissing button, but without the click. A confirming button only emits
// confirmed(); call accept() to close the dialog after it. Its parts are named after the dialog's
// objectName: "<name>Dismiss", "<name>Confirm", "<name>Title", "<name>Panel".
Popup {
    id: dialog
    property QueloTheme theme
    property string title
    property int titleSize: 22
    property string dismissText: qsTr("Cancel")
    property string confirmText
    property string confirmIcon
    property bool confirmDestructive: false
    property bool confirmEnabled: true
    default property alias content: body.data
    // The keyboard's rows of the content's items, above the row of buttons; each content item puts
    // a FocusRing on `focusZone` at its place. Content without items leaves this empty.
    property alias focusRows: dialogZone.rows
    readonly property int buttonCount: (dismissText !== "" ? 1 : 0) + (confirmText !== "" ? 1 : 0)
    readonly property int contentFocusCount: dialogZone.itemCount - buttonCount
    readonly property alias focusZone: dialogZone
    signal dismissed()
    signal confirmed()

    property bool accepting: false
    function accept() {
        accepting = true
        close()
    }

    parent: Overlay.overlay
    // Screen readers see the popup's own item as the dialog (it holds the focus): it carries the title.
    Component.onCompleted: contentItem.parent.Accessible.name = Qt.binding(() => dialog.title)
    anchors.centerIn: parent
    modal: true
    dim: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 24
    onClosed: {
        if (!accepting)
            dismissed()
        accepting = false
    }

    FocusZone {
        id: dialogZone
        objectName: dialog.objectName + "Zone"
        name: dialog.objectName
        region: FocusZone.Region.layer
        active: dialog.visible
        lastRow: dialog.buttonCount
        onDismissRequested: dialog.close()
    }

    Overlay.modal: Rectangle { color: "#8A000000" }

    background: Rectangle {
        objectName: dialog.objectName + "Panel"
        Accessible.role: Accessible.Dialog
        Accessible.name: dialog.title
        color: dialog.theme.glass
        radius: 20
        border.width: 1
        border.color: Tint.of(dialog.theme.text, 0.2)
    }

    contentItem: Column {
        spacing: 20

        StaticText {
            objectName: dialog.objectName + "Title"
            textFormat: Text.PlainText
            visible: dialog.title !== ""
            text: dialog.title
            color: dialog.theme.text
            font.pixelSize: dialog.titleSize
            font.weight: Font.Bold
        }

        Column {
            id: body
        }

        Row {
            anchors.right: parent.right
            spacing: 8

            DialogButton {
                objectName: dialog.objectName + "Dismiss"
                visible: dialog.dismissText !== ""
                theme: dialog.theme
                text: dialog.dismissText
                onTap: dialog.close()
                FocusRing { zone: dialogZone; index: dialog.contentFocusCount; theme: dialog.theme; gap: 2; parentRadius: 20; onActivated: parent.tap() }
            }
            DialogButton {
                objectName: dialog.objectName + "Confirm"
                visible: dialog.confirmText !== ""
                enabled: dialog.confirmEnabled
                theme: dialog.theme
                text: dialog.confirmText
                icon: dialog.confirmIcon
                kind: dialog.confirmDestructive ? "destructive" : "confirm"
                onTap: dialog.confirmed()
                FocusRing {
                    zone: dialogZone; index: dialog.contentFocusCount + (dialog.dismissText !== "" ? 1 : 0); theme: dialog.theme
                    gap: 2; parentRadius: 20
                    onActivated: if (parent.enabled) parent.tap()
                }
            }
        }
    }
}
