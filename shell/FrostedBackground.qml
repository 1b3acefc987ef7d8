import QtQuick
import Quelo.Model
import Quelo.Shell

// Everything behind the screen's content: the theme background, the glow orbs and the hovered
// game's picture, all seen through a frost (a Gaussian blur of sigma 70 with a light or dark tint).
// The blur runs on a copy a tenth of the window's size, so it stays cheap while the orbs drift;
// blurred this much, the upscaled copy looks the same as a full-size blur.
Item {
    id: frosted
    property QueloShellState shell
    property QueloTheme theme
    property bool isDarkMode

    readonly property real downscale: 10

    Item {
        id: scene
        anchors.fill: parent

        Rectangle {
            objectName: "themeBackground"
            anchors.fill: parent
            color: frosted.theme.bg
            Behavior on color { ColorAnimation { duration: 800 } }
        }
        GlowOrbs {
            anchors.fill: parent
            theme: frosted.theme
            pointer: frosted.shell.mousePosition
        }
        HoverBackdrop {
            anchors.fill: parent
            game: frosted.shell.hoveredGame
            theme: frosted.theme
            strength: frosted.isDarkMode ? 0.4 : 0.2
        }
    }

    ShaderEffectSource {
        id: smallScene
        sourceItem: scene
        hideSource: true
        visible: false
        textureSize: Qt.size(Math.max(1, Math.round(frosted.width / frosted.downscale)),
                             Math.max(1, Math.round(frosted.height / frosted.downscale)))
        smooth: true
    }

    // The blur in two passes, across then down, each 37 taps (2.5 deviations either side).
    ShaderEffect {
        id: across
        width: smallScene.textureSize.width
        height: smallScene.textureSize.height
        property var source: smallScene
        property point texelStep: Qt.point(1 / width, 0)
        property real deviation: 70 / frosted.downscale
        property color tint: "transparent"
        fragmentShader: "GaussianPass.frag.qsb"
    }

    ShaderEffectSource {
        id: acrossTexture
        sourceItem: across
        hideSource: true
        visible: false
    }

    ShaderEffect {
        id: smallBlur
        width: across.width
        height: across.height
        property var source: acrossTexture
        property point texelStep: Qt.point(0, 1 / height)
        property real deviation: across.deviation
        property color tint: frosted.isDarkMode ? Qt.rgba(0, 0, 0, 0.1) : Qt.rgba(1, 1, 1, 0.4)
        fragmentShader: "GaussianPass.frag.qsb"
    }

    ShaderEffectSource {
        objectName: "frost"
        anchors.fill: parent
        sourceItem: smallBlur
        hideSource: true
        smooth: true
    }
}
