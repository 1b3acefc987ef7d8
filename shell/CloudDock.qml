import QtQuick
import Qt5Compat.GraphicalEffects
import Quelo

// The floating dock under the page: one item per page, the shown page marked. A click switches to
// that page, also when it is already shown.
Rectangle {
    id: dock
    property QueloShellState shell
    property QueloTheme theme

    readonly property var icons: ["grid_view_rounded", "group_rounded", "language_rounded", "edit_document"]

    width: items.implicitWidth + 40
    height: items.implicitHeight + 24
    radius: 40
    color: Tint.of(theme.glass, 0.4)
    border.width: 1
    border.color: Tint.of(theme.text, 0.1)
    Behavior on color { ColorAnimation { duration: 500 } }
    Behavior on border.color { ColorAnimation { duration: 500 } }
    layer.enabled: true
    layer.effect: DropShadow {
        color: Qt.rgba(0, 0, 0, 0.1)
        radius: 30
        samples: 61
        transparentBorder: true
    }

    Row {
        id: items
        anchors.centerIn: parent
        Repeater {
            model: dock.icons
            CloudDockItem {
                required property int index
                required property string modelData
                objectName: "dockItem" + index
                icon: modelData
                isActive: dock.shell.currentTab === index
                theme: dock.theme
                onTap: dock.shell.switchTab(index)
            }
        }
    }
}
