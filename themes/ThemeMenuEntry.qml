import QtQuick
import Quelo.Model
import Quelo.Kit

// One entry of the theme menu: a theme (swatch, name, custom mark, check on the current one), or
// the last entry that opens the theme studio. Painted in the current theme.
Rectangle {
    id: entry
    Accessible.role: Accessible.MenuItem
    Accessible.name: entry.isStudio ? qsTr("Create / Manage Themes") : entry.details.name ?? ""
    Accessible.onPressAction: entry.chosen()
    property QueloTheme theme
    // A map from ThemeSelectorState.entries.
    property var details
    readonly property bool isStudio: details.isStudio
    signal chosen()

    height: 48
    color: pointer.containsMouse ? Tint.of(theme.text, 0.08) : "transparent"

    Row {
        visible: !entry.isStudio
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 0

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            radius: 8
            color: entry.details.swatch ?? "transparent"
            border.width: 1
            border.color: Tint.of(entry.theme.text, 0.5)
        }
        Item { width: 12; height: 1 }
        Text {
            objectName: "themeMenuName"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, entry.width - 120)  // room for the swatch, the mark and the check
            elide: Text.ElideRight
            text: entry.details.name ?? ""
            textFormat: Text.PlainText
            color: entry.theme.text
            font.pixelSize: 14
            font.bold: entry.details.isCurrent === true
        }
        Item { visible: entry.details.isCustom === true; width: 6; height: 1 }
        Icon {
            objectName: "themeMenuCustomMark"
            visible: entry.details.isCustom === true
            anchors.verticalCenter: parent.verticalCenter
            name: "auto_awesome"
            size: 13
            color: entry.theme.active
        }
    }
    Icon {
        objectName: "themeMenuCheck"
        visible: entry.details.isCurrent === true
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        name: "check"
        size: 18
        color: entry.theme.text
    }

    Row {
        visible: entry.isStudio
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: "add_circle_outline_rounded"
            size: 18
            color: entry.theme.active
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Create / Manage Themes")
            color: entry.theme.active
            font.pixelSize: 14
            font.bold: true
        }
    }

    MouseArea {
        id: pointer
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: entry.chosen()
    }
}
