import QtQuick
import Quelo.Model
import Quelo.Kit

// The one-line status message. When the text changes, the new pill slides up into place from half
// its height below while fading in, and the old one slides down by half its height while fading out.
// A pill grows with its text up to maximumWidth; a longer text takes a second line (the pill grows
// upwards), and one longer still ends in an ellipsis.
Item {
    id: status
    property string message
    property QueloTheme theme
    property real maximumWidth: Infinity

    property int front: 0
    readonly property var pills: [first, second]
    readonly property string shownText: pills[front].text

    width: pills[front].width
    height: pills[front].height

    property bool started: false
    Component.onCompleted: {
        first.text = message
        started = true
    }
    onMessageChanged: {
        if (!started || message === shownText)
            return
        // A pill that is not on screen (made behind the splash) takes its text without the slide.
        if (!visible) {
            pills[front].text = message
            return
        }
        const incoming = pills[1 - front]
        const outgoing = pills[front]
        incoming.text = message
        front = 1 - front
        incoming.enter()
        outgoing.leave()
    }

    component Pill: Rectangle {
        id: pill
        property alias text: label.text
        property real shift: 0

        function enter() {
            leaving.stop()
            entering.restart()
        }
        function leave() {
            entering.stop()
            leaving.restart()
        }

        anchors.bottom: parent.bottom
        // A pill faded out is gone for screen readers too.
        visible: opacity > 0
        transform: Translate { y: pill.shift }
        width: Math.min(label.implicitWidth + 40, status.maximumWidth)
        height: label.implicitHeight + 20
        radius: 20
        color: Tint.of(status.theme.glass, 0.8)
        border.width: 1
        border.color: Tint.of(status.theme.text, 0.1)

        SoftShadow {
            z: -1
            cornerRadius: pill.radius
            blurRadius: 20
            strength: 0.2 * pill.color.a
        }

        StaticText {
            id: label
            objectName: "statusPillText"
            textFormat: Text.PlainText
            anchors.centerIn: parent
            width: pill.width - 40
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            color: Tint.of(status.theme.text, 0.9)
            font.pixelSize: 14
            font.bold: true
        }

        ParallelAnimation {
            id: entering
            NumberAnimation { target: pill; property: "opacity"; from: 0; to: 1; duration: 500 }
            NumberAnimation { target: pill; property: "shift"; from: pill.height / 2; to: 0; duration: 500 }
        }
        ParallelAnimation {
            id: leaving
            NumberAnimation { target: pill; property: "opacity"; to: 0; duration: 500 }
            NumberAnimation { target: pill; property: "shift"; to: pill.height / 2; duration: 500 }
        }
    }

    Pill { id: first; objectName: "statusPillFirst" }
    Pill { id: second; objectName: "statusPillSecond"; opacity: 0 }
}
