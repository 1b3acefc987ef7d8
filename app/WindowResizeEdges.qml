import QtQuick
import Quelo.Platform

// Thin grips along the window's edges and corners: pressing one starts a native resize, as users
// expect of any window, even one without a system frame.
Item {
    id: edges
    property int grip: 6

    component Grip: MouseArea {
        required property int sides
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton
        onPressed: WindowActions.startResize(sides)
    }

    Grip { sides: Qt.LeftEdge; cursorShape: Qt.SizeHorCursor
        x: 0; y: edges.grip; width: edges.grip; height: parent.height - 2 * edges.grip }
    Grip { sides: Qt.RightEdge; cursorShape: Qt.SizeHorCursor
        x: parent.width - edges.grip; y: edges.grip; width: edges.grip; height: parent.height - 2 * edges.grip }
    Grip { sides: Qt.TopEdge; cursorShape: Qt.SizeVerCursor
        x: edges.grip; y: 0; width: parent.width - 2 * edges.grip; height: edges.grip }
    Grip { sides: Qt.BottomEdge; cursorShape: Qt.SizeVerCursor
        x: edges.grip; y: parent.height - edges.grip; width: parent.width - 2 * edges.grip; height: edges.grip }
    Grip { sides: Qt.LeftEdge | Qt.TopEdge; cursorShape: Qt.SizeFDiagCursor
        x: 0; y: 0; width: edges.grip; height: edges.grip }
    Grip { sides: Qt.RightEdge | Qt.BottomEdge; cursorShape: Qt.SizeFDiagCursor
        x: parent.width - edges.grip; y: parent.height - edges.grip; width: edges.grip; height: edges.grip }
    Grip { sides: Qt.RightEdge | Qt.TopEdge; cursorShape: Qt.SizeBDiagCursor
        x: parent.width - edges.grip; y: 0; width: edges.grip; height: edges.grip }
    Grip { sides: Qt.LeftEdge | Qt.BottomEdge; cursorShape: Qt.SizeBDiagCursor
        x: 0; y: parent.height - edges.grip; width: edges.grip; height: edges.grip }
}
