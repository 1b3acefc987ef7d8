pragma Singleton
import QtQuick

// The named cubic curves of the program, as Bezier control points for Easing.Bezier.
QtObject {
    readonly property var easeIn: [0.42, 0, 1, 1, 1, 1]
    readonly property var easeOut: [0, 0, 0.58, 1, 1, 1]
    readonly property var easeInOut: [0.42, 0, 0.58, 1, 1, 1]
    readonly property var easeInOutCubic: [0.645, 0.045, 0.355, 1, 1, 1]
    readonly property var easeOutBack: [0.175, 0.885, 0.32, 1.275, 1, 1]
}
