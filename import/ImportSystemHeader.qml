import QtQuick
import Quelo.Model
import Quelo.Kit
import Quelo.Import

// The head of one system's games in the import preview: a tick box for all of them (a dash when
// only some are ticked) and the system's name with its number of games.
Item {
    id: header
    required property string section
    property ImportPreviewModel preview
    property QueloTheme theme
    // The dialog's keys: the box is ticked with Enter where the list puts it in their order.
    property FocusZone focusZone
    // Read again whenever a tick changes.
    readonly property int tickState: preview && preview.tickedCount >= 0 ? preview.systemTickState(section) : 0

    objectName: "importSystem_" + section
    Accessible.role: Accessible.CheckBox
    Accessible.name: label.text
    Accessible.checkable: true
    Accessible.checked: tickState === 2
    Accessible.onToggleAction: preview.toggleSystem(section)
    Accessible.onPressAction: preview.toggleSystem(section)
    height: 36

    Rectangle {
        id: box
        objectName: "importSystemTick_" + header.section
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 22
        height: 22
        radius: 6
        color: header.tickState > 0 ? header.theme.active : "transparent"
        border.width: header.tickState > 0 ? 0 : 2
        border.color: Tint.of(header.theme.text, 0.35)
        Icon {
            anchors.centerIn: parent
            visible: header.tickState > 0
            name: header.tickState === 2 ? "check" : "remove"
            size: 18
            color: header.theme.bg
        }
    }

    Text {
        id: label
        anchors.left: box.right
        anchors.leftMargin: 12
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: header.preview && header.preview.count >= 0 ? header.preview.systemText(header.section) : ""
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: header.theme.text
        font.pixelSize: 13
        font.weight: Font.Bold
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: header.preview.toggleSystem(header.section)
    }

    FocusRing {
        zone: header.focusZone
        index: header.preview && header.preview.count >= 0 ? header.preview.keyIndexOfSystem(header.section) : -1
        theme: header.theme
        gap: -3
        parentRadius: 10
        onActivated: header.preview.toggleSystem(header.section)
    }
}
