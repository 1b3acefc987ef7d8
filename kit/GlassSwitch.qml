import QtQuick
import QtQuick.Controls
import Quelo.Model
import Quelo.Kit

// An on/off switch: a pill track, active-coloured while on, with a round knob.
Switch {
    id: control
    property QueloTheme theme

    padding: 0
    spacing: 0
    implicitWidth: 46
    implicitHeight: 26
    indicator: Rectangle {
        x: 0
        y: (control.height - height) / 2
        implicitWidth: 46
        implicitHeight: 26
        radius: 13
        color: control.checked ? control.theme.active : Tint.of(control.theme.text, 0.15)
        border.width: 1
        border.color: control.checked ? control.theme.active : Tint.of(control.theme.text, 0.25)
        Behavior on color { ColorAnimation { duration: 150 } }

        Rectangle {
            width: 20
            height: 20
            radius: 10
            anchors.verticalCenter: parent.verticalCenter
            x: control.checked ? parent.width - width - 3 : 3
            color: control.checked ? control.theme.bg : Tint.of(control.theme.text, 0.6)
            Behavior on x { NumberAnimation { duration: 150 } }
        }
    }
    contentItem: null
}
