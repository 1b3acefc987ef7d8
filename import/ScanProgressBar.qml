import QtQuick
import Quelo.Model
import Quelo.Kit

// A thin track with a segment sliding along it while `running`: a scan whose end is not known.
Rectangle {
    id: bar
    property QueloTheme theme
    property bool running: false

    height: 6
    radius: 3
    color: Tint.of(theme.text, 0.12)
    clip: true

    Rectangle {
        id: segment
        width: bar.width * 0.3
        height: bar.height
        radius: bar.radius
        color: bar.theme.active
        NumberAnimation on x {
            running: bar.running
            loops: Animation.Infinite
            from: -segment.width
            to: bar.width
            duration: 1200
            easing.type: Easing.InOutQuad
        }
    }
}
