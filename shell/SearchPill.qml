import QtQuick
import QtQuick.Controls
import Quelo.Model
import Quelo.Kit
import Quelo.Shell

// The top bar's search: a magnifier that opens into a 200-wide field. The text stays in force
// while the pill is closed and shows again when it opens.
Rectangle {
    id: pill
    property QueloShellState shell
    property QueloTheme theme
    readonly property bool open: shell.isSearchOpen

    width: open ? 200 : 44
    height: 44
    radius: 25
    clip: true
    color: Tint.of(theme.text, open ? 0.15 : 0.1)
    border.width: 1
    border.color: Tint.of(theme.text, 0.2)
    Behavior on width { NumberAnimation { duration: 300; easing.type: Easing.Bezier; easing.bezierCurve: Easings.easeOutBack } }
    Behavior on color { ColorAnimation { duration: 300 } }

    onOpenChanged: if (open) field.forceActiveFocus()

    Row {
        width: 200
        height: parent.height

        Item {
            objectName: "searchButton"
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Search")
            Accessible.onPressAction: pill.shell.toggleSearch()
            width: 42
            height: 42
            anchors.verticalCenter: parent.verticalCenter
            Icon {
                anchors.centerIn: parent
                name: "search_rounded"
                size: 20
                color: pill.theme.text
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: pill.shell.toggleSearch()
            }
        }

        TextField {
            id: field
            objectName: "searchField"
            Accessible.role: Accessible.EditableText
            Accessible.name: qsTr("Search")
            width: 200 - 42 - 12
            anchors.verticalCenter: parent.verticalCenter
            visible: pill.open
            text: pill.shell.searchQuery
            onTextChanged: pill.shell.searchQuery = text
            color: pill.theme.text
            placeholderText: qsTr("Search...")
            placeholderTextColor: Tint.of(pill.theme.text, 0.5)
            font.pixelSize: 14
            leftPadding: 0
            rightPadding: 0
            topPadding: 4
            bottomPadding: 4
            background: null
            selectByMouse: true
        }
    }
}
