import QtQuick
import QtQuick.Controls
import Quelo.Model
import Quelo.Kit
import Quelo.Library

// The library's sort control: a pill naming the order in force; a click (or Enter on its item
// `focusIndex` of `focusZone`) lists the orders, and choosing one sorts the games by it.
Item {
    id: root

    property LibraryViewState library
    property QueloTheme theme
    property FocusZone focusZone
    property int focusIndex: 0

    implicitWidth: pill.width
    implicitHeight: 34

    Rectangle {
        id: pill
        objectName: "sortButton"
        width: row.implicitWidth + 28
        height: parent.height
        radius: height / 2
        color: Tint.of(root.theme.text, hover.hovered || choices.visible ? 0.1 : 0.05)
        border.width: 1
        border.color: Tint.of(root.theme.text, 0.1)
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Sort by %1").arg(root.library.label(root.library.sortLabel))
        Accessible.onPressAction: choices.open()

        Row {
            id: row
            anchors.centerIn: parent
            spacing: 6

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: "sort"
                size: 16
                color: Tint.of(root.theme.text, 0.6)
            }
            Text {
                objectName: "sortLabel"
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: root.library.label(root.library.sortLabel)
                color: Tint.of(root.theme.text, 0.8)
                font.pixelSize: 13
                font.weight: Font.DemiBold
            }
            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: "expand_more"
                size: 16
                color: Tint.of(root.theme.text, 0.6)
            }
        }

        HoverHandler {
            id: hover
            cursorShape: Qt.PointingHandCursor
        }
        TapHandler { onTapped: choices.open() }
        FocusRing { zone: root.focusZone; index: root.focusIndex; theme: root.theme; parentRadius: pill.radius; onActivated: choices.open() }
    }

    Popup {
        id: choices
        objectName: "sortChoices"
        y: root.height + 6
        x: root.width - width
        padding: 0
        topPadding: 6
        bottomPadding: 6
        modal: false
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

        FocusZone {
            id: choicesZone
            name: "sortChoices"
            region: FocusZone.Region.layer
            active: choices.visible
            count: root.library.sortLabels.length
            columns: 1
            onDismissRequested: choices.close()
        }

        background: Rectangle {
            radius: 12
            color: Tint.of(root.theme.glass, 0.97)
            border.width: 1
            border.color: Tint.of(root.theme.text, 0.2)
        }

        contentItem: Column {
            Repeater {
                model: root.library.sortLabels

                Item {
                    id: choice
                    required property int index
                    required property string modelData
                    readonly property bool current: modelData === root.library.sortLabel
                    objectName: "sortChoice_" + modelData
                    width: 200
                    height: 40
                    Accessible.role: Accessible.MenuItem
                    Accessible.name: root.library.label(modelData)
                    Accessible.checkable: true
                    Accessible.checked: current
                    Accessible.onPressAction: choice.choose()

                    function choose() {
                        choices.close()
                        root.library.chooseSort(choice.modelData)
                    }

                    Rectangle {
                        anchors.fill: parent
                        color: choiceHover.hovered ? Tint.of(root.theme.text, 0.08) : "transparent"
                    }
                    Icon {
                        id: check
                        x: 14
                        anchors.verticalCenter: parent.verticalCenter
                        name: "check_rounded"
                        size: 16
                        visible: choice.current
                        color: root.theme.active
                    }
                    Text {
                        x: 40
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: root.library.label(choice.modelData)
                        color: choice.current ? root.theme.active : root.theme.text
                        font.pixelSize: 14
                        font.bold: choice.current
                    }
                    HoverHandler {
                        id: choiceHover
                        cursorShape: Qt.PointingHandCursor
                    }
                    TapHandler { onTapped: choice.choose() }
                    FocusRing { zone: choicesZone; index: choice.index; theme: root.theme; gap: -3; parentRadius: 8; onActivated: choice.choose() }
                }
            }
        }
    }
}
