import QtQuick
import QtQuick.Controls
import Quelo.Model
import Quelo.Kit

// The start-up splash: the logo above a thin indeterminate progress bar, on the theme background.
Rectangle {
    id: splash
    property QueloTheme theme
    color: theme.bg

    Column {
        anchors.centerIn: parent
        spacing: 40

        QueloLogo {
            objectName: "splashLogo"
            anchors.horizontalCenter: parent.horizontalCenter
            logoHeight: 90
            Icon { name: "cloud_rounded"; size: 80; color: splash.theme.active }
        }

        ProgressBar {
            objectName: "splashProgress"
            anchors.horizontalCenter: parent.horizontalCenter
            indeterminate: true
            width: 150
            height: 2
            background: Rectangle { color: Tint.of(splash.theme.text, 0.1) }
            contentItem: Item {
                clip: true
                Rectangle {
                    id: bar
                    width: parent.width * 0.4
                    height: parent.height
                    color: splash.theme.active
                    XAnimator on x {
                        from: -bar.width
                        to: 150
                        duration: 1200
                        loops: Animation.Infinite
                        running: splash.visible
                    }
                }
            }
        }
    }
}
