import QtQuick

// The soft shadow of a rounded panel, drawn by one small shader instead of an offscreen copy of the
// panel blurred at run time. Give it z: -1 inside the panel: it fills the panel and spreads three
// deviations beyond it. `blurRadius` means what a drop shadow's radius means (deviation = (radius +
// 1) / 3.3333); `strength` is the shadow colour's opacity times the panel's own.
ShaderEffect {
    id: shadow
    property real cornerRadius
    property real blurRadius
    property real strength
    readonly property real deviation: (blurRadius + 1) / 3.3333
    readonly property real reach: Math.ceil(deviation * 3)

    anchors.fill: parent
    anchors.margins: -reach

    property size itemSize: Qt.size(width, height)
    property rect shapeRect: Qt.rect(reach, reach, width - 2 * reach, height - 2 * reach)
    property real radius: cornerRadius
    property color color: Qt.rgba(0, 0, 0, strength)
    // Resolved here: a plain relative address would be taken relative to the file that uses the shadow.
    fragmentShader: Qt.resolvedUrl("SoftShadow.frag.qsb")
}
