import QtQuick
import Quelo.Platform

// A Material icon by name ("broken_image", "home_rounded"), drawn from the vendored icon fonts.
Text {
    property string name
    property real size: 24

    text: IconFont.ligature(name)
    font.family: IconFont.family(name)
    font.pixelSize: size
    width: size
    height: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    renderType: Text.QtRendering
}
