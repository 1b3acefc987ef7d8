import QtQuick
import Quelo.Model
import Quelo.Kit
import Quelo.Shell

// The floating dock under the page: one item per page of the shell's table, the shown page marked.
// A click switches to that page, also when it is already shown.
Rectangle {
    id: dock
    property QueloShellState shell
    property QueloTheme theme

    width: items.implicitWidth + 40
    height: items.implicitHeight + 24
    radius: 40
    color: Tint.of(theme.glass, 0.4)
    border.width: 1
    border.color: Tint.of(theme.text, 0.1)
    Behavior on color { ColorAnimation { duration: 500 } }
    Behavior on border.color { ColorAnimation { duration: 500 } }

    SoftShadow {
        z: -1
        cornerRadius: dock.radius
        blurRadius: 30
        strength: 0.1 * dock.color.a
    }

    FocusZone {
        id: dockZone
        objectName: "dockZone"
        name: "dock"
        region: FocusZone.Region.dock
        count: dock.shell.pages.length
    }

    Row {
        id: items
        anchors.centerIn: parent
        Repeater {
            model: dock.shell.pages
            CloudDockItem {
                required property int index
                required property var modelData
                objectName: "dockItem" + index
                icon: modelData.icon
                Accessible.name: modelData.name
                isActive: dock.shell.currentTab === index
                theme: dock.theme
                onTap: dock.shell.switchTab(index)
                // Around the item's plate, which leaves 10 free on either side.
                FocusRing {
                    zone: dockZone; index: parent.index; theme: dock.theme; gap: 2; parentRadius: 20
                    anchors.leftMargin: 10 - gap - border.width
                    anchors.rightMargin: 10 - gap - border.width
                    onActivated: parent.tap()
                }
            }
        }
    }
}
