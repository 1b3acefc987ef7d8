import QtQuick

// An indeterminate circular progress indicator: a turning arc.
Item {
    id: ring
    property color color: "white"
    property real strokeWidth: 4
    property int size: 36

    implicitWidth: size
    implicitHeight: size

    Canvas {
        id: arc
        anchors.fill: parent
        onPaint: {
            const context = getContext("2d")
            context.reset()
            context.strokeStyle = ring.color
            context.lineWidth = ring.strokeWidth
            context.lineCap = "round"
            context.beginPath()
            const radius = (Math.min(width, height) - ring.strokeWidth) / 2
            context.arc(width / 2, height / 2, radius, 0, Math.PI * 1.5)
            context.stroke()
        }
        RotationAnimation on rotation {
            from: 0
            to: 360
            duration: 1000
            loops: Animation.Infinite
            running: ring.visible
        }
    }
    onColorChanged: arc.requestPaint()
}
