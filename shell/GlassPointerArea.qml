import QtQuick
import Quelo

// The pointer handling shared by the stateful glass controls: hover and press flags, the selection
// cue on entering, and a completed click only when the press is released over the control without
// having left it. A press that leaves the control or is taken over by a drag runs nothing.
MouseArea {
    property bool isHovered: false
    property bool isPressed: false
    signal completed()

    hoverEnabled: true
    acceptedButtons: Qt.LeftButton
    cursorShape: Qt.PointingHandCursor

    onEntered: {
        QueloAudio.selectionClick()
        isHovered = true
    }
    onExited: {
        isHovered = false
        isPressed = false
    }
    onPressed: isPressed = true
    onCanceled: isPressed = false
    onReleased: {
        const complete = isPressed && containsMouse
        isPressed = false
        if (complete)
            completed()
    }
}
