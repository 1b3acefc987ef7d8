import QtQuick
import Quelo.Model
import Quelo.Kit

// One found game in the import preview: a tick box, the title, its console and where it was
// found; "In library" when the library already has it, "Folder not found" when the install folder
// its launcher names is gone, "Not installed" for an owned game its store has not installed. A
// click anywhere on it toggles the tick.
Rectangle {
    id: row
    required property int index
    required property string title
    required property string consoleName
    required property string location
    required property bool ticked
    required property bool inLibrary
    required property string variant
    required property bool installGone
    required property bool notInstalled
    property QueloTheme theme
    signal toggle()

    objectName: "importRow_" + index
    Accessible.role: Accessible.CheckBox
    Accessible.name: title
    Accessible.checkable: true
    Accessible.checked: ticked
    Accessible.onToggleAction: row.toggle()
    Accessible.onPressAction: row.toggle()
    height: 52
    radius: 10
    color: ticked ? Tint.of(theme.active, 0.08) : "transparent"

    Rectangle {
        id: box
        objectName: "importRowTick_" + row.index
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 22
        height: 22
        radius: 6
        color: row.ticked ? row.theme.active : "transparent"
        border.width: row.ticked ? 0 : 2
        border.color: Tint.of(row.theme.text, 0.35)
        Icon {
            anchors.centerIn: parent
            visible: row.ticked
            name: "check"
            size: 18
            color: row.theme.bg
        }
    }

    Column {
        anchors.left: box.right
        anchors.leftMargin: 12
        anchors.right: inLibraryTag.visible ? inLibraryTag.left : parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        Row {
            width: parent.width
            spacing: 8
            StaticText {
                width: Math.min(implicitWidth, parent.width - (variantTag.visible ? variantTag.width + parent.spacing : 0))
                anchors.verticalCenter: parent.verticalCenter
                text: row.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: row.theme.text
                font.pixelSize: 14
                font.weight: Font.DemiBold
            }
            VariantTag {
                id: variantTag
                objectName: "importRowVariant_" + row.index
                anchors.verticalCenter: parent.verticalCenter
                text: row.variant
                color: Tint.of(row.theme.text, 0.1)
                textColor: Tint.of(row.theme.text, 0.75)
            }
        }
        StaticText {
            width: parent.width
            text: row.consoleName + "  \u00b7  " + row.location
            textFormat: Text.PlainText
            elide: Text.ElideMiddle
            color: Tint.of(row.theme.text, 0.55)
            font.pixelSize: 11
        }
    }

    Rectangle {
        id: inLibraryTag
        objectName: "importRowInLibrary_" + row.index
        visible: row.inLibrary || row.installGone || row.notInstalled
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: tagText.implicitWidth + 16
        height: 22
        radius: 11
        color: Tint.of(row.theme.text, 0.1)
        StaticText {
            id: tagText
            anchors.centerIn: parent
            text: row.inLibrary ? qsTr("In library") : row.installGone ? qsTr("Folder not found") : qsTr("Not installed")
            color: Tint.of(row.theme.text, 0.7)
            font.pixelSize: 11
            font.weight: Font.DemiBold
        }
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: row.toggle()
    }
}
