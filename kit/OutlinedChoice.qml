import QtQuick
import QtQuick.Controls
import Quelo.Model
import Quelo.Kit

// A choice among named options in an outlined frame like OutlinedField's, its label set into the
// top of the frame; the list drops down in the theme's glass. `options` holds maps with a "name";
// choosing one emits chosen(index) (the owner decides and sets currentIndex back). Opened by keys
// (open() from the owner's focus ring), the list is a layer of its own: the ring starts on the
// current option, the arrows move it, Enter chooses, Escape closes with no choice.
ComboBox {
    id: box
    property QueloTheme theme
    property string label
    property var options: []
    signal chosen(int index)
    Accessible.name: label

    function choose(index) {
        popup.close()
        chosen(index)
    }

    model: options
    textRole: "name"
    implicitHeight: 48
    font.pixelSize: 15
    onActivated: index => chosen(index)

    contentItem: Text {
        leftPadding: 16
        rightPadding: 36
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        text: box.displayText
        color: box.theme.text
        font: box.font
        elide: Text.ElideRight
    }

    indicator: Icon {
        x: box.width - width - 12
        anchors.verticalCenter: parent.verticalCenter
        name: "expand_more"
        size: 20
        color: Tint.of(box.theme.text, 0.6)
    }

    background: Rectangle {
        color: "transparent"
        radius: 8
        border.width: box.activeFocus || box.popup.visible ? 2 : 1
        border.color: box.activeFocus || box.popup.visible ? box.theme.active : Tint.of(box.theme.text, 0.2)

        Rectangle {
            x: 10
            y: -height / 2
            width: labelText.implicitWidth + 8
            height: labelText.implicitHeight
            color: box.theme.glass
            visible: box.label !== ""
            Text {
                id: labelText
                textFormat: Text.PlainText
                anchors.centerIn: parent
                text: box.label
                color: Tint.of(box.theme.text, 0.5)
                font.pixelSize: 12
            }
        }
    }

    delegate: ItemDelegate {
        id: option
        required property var modelData
        required property int index
        objectName: box.objectName + "Option_" + index
        width: ListView.view ? ListView.view.width : box.width
        highlighted: box.highlightedIndex === index
        FocusRing { zone: listZone; index: option.index; theme: box.theme; gap: -2; parentRadius: 6; onActivated: box.choose(option.index) }
        contentItem: Text {
            textFormat: Text.PlainText
            text: modelData.name
            color: index === box.currentIndex ? box.theme.active : box.theme.text
            font.pixelSize: 14
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            color: parent.highlighted ? Tint.of(box.theme.text, 0.1) : "transparent"
            radius: 6
        }
    }

    popup: Popup {
        objectName: box.objectName + "List"
        y: box.height + 4
        width: box.width
        implicitHeight: Math.min(contentItem.implicitHeight + 12, 320)
        padding: 6
        onOpened: listZone.focusItem(box.currentIndex)

        FocusZone {
            id: listZone
            objectName: box.objectName + "ListZone"
            name: box.objectName + "List"
            region: FocusZone.Region.layer
            active: box.popup.visible
            count: box.count
            columns: 1
            onDismissRequested: box.popup.close()
        }

        contentItem: ListView {
            id: optionList
            clip: true
            implicitHeight: contentHeight
            model: box.popup.visible ? box.delegateModel : null
            currentIndex: box.highlightedIndex
            boundsBehavior: Flickable.StopAtBounds
            // The option the keys are on is kept in sight.
            Connections {
                target: listZone
                function onFocusChanged() {
                    if (listZone.currentIndex >= 0)
                        optionList.positionViewAtIndex(listZone.currentIndex, ListView.Contain)
                }
            }
        }
        background: Rectangle {
            color: box.theme.glass
            radius: 10
            border.width: 1
            border.color: Tint.of(box.theme.text, 0.2)
        }
    }
}
