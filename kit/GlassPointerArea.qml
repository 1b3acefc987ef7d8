import QtQuick
import Quelo.Platform

// The pointer handling shared by the glass controls and the game cards: hover and press flags, the
// selection cue on entering, and a completed click only when the press is released over the control
// without having left it. A press that leaves the control or is taken over by a drag runs nothing.
// With `acceptsSecondary`, a secondary press asks for a context menu at its window position.
MouseArea {
    property bool isHovered: false
    property bool isPressed: false
    property bool acceptsSecondary: false
    signal completed()
    signal secondaryPressed(point windowPosition)

    hoverEnabled: true
    acceptedButtons: acceptsSecondary ? Qt.LeftButton | Qt.RightButton : Qt.LeftButton
    cursorShape: Qt.PointingHandCursor

    onEntered: {
        if (hoverEnabled)
            QueloAudio.selectionClick()
        isHovered = true
    }
    onExited: {
        isHovered = false
        isPressed = false
    }
    onPressed: mouse => {
        if (mouse.button === Qt.RightButton)
            secondaryPressed(mapToItem(null, mouse.x, mouse.y))
        else
            isPressed = true
    }
    onCanceled: isPressed = false
    onReleased: mouse => {
        if (mouse.button !== Qt.LeftButton)
            return
        const complete = isPressed && containsMouse
        isPressed = false
        if (complete)
            completed()
    }
}
