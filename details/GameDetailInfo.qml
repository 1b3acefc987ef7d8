import QtQuick
import QtQuick.Layouts
import Quelo.Model
import Quelo.Kit
import Quelo.Details

// The text side of the detail panel: console chip and close button, title, tags, the scrolling
// description and the action row.
ColumnLayout {
    id: root

    property Game game
    property GameDetailState detail
    property QueloTheme theme

    signal close()
    signal play()
    signal openSettings()
    signal remove()
    // The overlay's keyboard zone: "Play", favourite, settings and remove on one row, then the close
    // button.
    property FocusZone focusZone

    spacing: 0

    RowLayout {
        Layout.fillWidth: true

        Rectangle {
            objectName: "detailConsoleChip"
            implicitWidth: consoleText.implicitWidth + 24
            implicitHeight: consoleText.implicitHeight + 12
            radius: 10
            color: Tint.of(root.theme.orb2, 0.3)

            StaticText {
                id: consoleText
                anchors.centerIn: parent
                text: root.game ? root.game.console : ""
                textFormat: Text.PlainText
                color: root.theme.text
                font.bold: true
                font.pixelSize: 13
            }
        }

        VariantTag {
            objectName: "detailVariant"
            Layout.leftMargin: 8
            text: root.game ? root.game.variant : ""
            color: Tint.of(root.theme.text, 0.12)
            textColor: root.theme.text
            pixelSize: 13
        }

        Item { Layout.fillWidth: true }

        Item {
            objectName: "detailCloseButton"
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Close")
            Accessible.onPressAction: root.close()
            implicitWidth: 40
            implicitHeight: 40

            Icon {
                anchors.centerIn: parent
                name: "close"
                color: root.theme.text
            }
            HoverHandler { cursorShape: Qt.PointingHandCursor }
            TapHandler { onTapped: root.close() }
            FocusRing { zone: root.focusZone; index: 4; theme: root.theme; gap: 0; parentRadius: 20; onActivated: root.close() }
        }
    }

    StaticText {
        objectName: "detailTitle"
        Layout.fillWidth: true
        Layout.topMargin: 10
        text: root.game ? root.game.title : ""
        textFormat: Text.PlainText
        color: root.theme.text
        font.pixelSize: 36
        font.bold: true
        lineHeight: 1.1
        wrapMode: Text.Wrap
    }

    Text {
        objectName: "detailRomFile"
        Layout.fillWidth: true
        Layout.topMargin: 6
        visible: text !== ""
        text: root.game && root.game.romPath !== "" ? qsTr("ROM file: %1").arg(root.game.romPath) : ""
        textFormat: Text.PlainText
        elide: Text.ElideMiddle
        color: Tint.of(root.theme.text, 0.6)
        font.pixelSize: 13
    }

    Flow {
        objectName: "detailTags"
        Layout.fillWidth: true
        Layout.topMargin: 15
        spacing: 8

        Repeater {
            model: root.game ? root.game.tags : []

            Rectangle {
                objectName: "detailTag"
                implicitWidth: tagText.implicitWidth + 20
                implicitHeight: tagText.implicitHeight + 10
                radius: height / 2
                color: "transparent"
                border.width: 1
                border.color: Tint.of(root.theme.text, 0.3)

                StaticText {
                    id: tagText
                    anchors.centerIn: parent
                    text: modelData
                    textFormat: Text.PlainText
                    color: Tint.of(root.theme.text, 0.8)
                    font.pixelSize: 12
                }
            }
        }
    }

    Flickable {
        objectName: "detailDescription"
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.topMargin: 20
        Layout.bottomMargin: 20
        contentHeight: description.implicitHeight
        boundsBehavior: Flickable.DragAndOvershootBounds
        clip: true

        StaticText {
            id: description
            width: parent.width
            text: root.game ? root.game.description : ""
            textFormat: Text.PlainText
            color: Tint.of(root.theme.text, 0.7)
            font.pixelSize: 15
            lineHeight: 1.5
            wrapMode: Text.Wrap
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 0

        PlayButton {
            theme: root.theme
            install: root.game ? root.game.notInstalled : false
            onClicked: root.play()
            FocusRing { zone: root.focusZone; index: 0; theme: root.theme; parentRadius: height / 2; onActivated: root.play() }
        }

        Column {
            Layout.leftMargin: 20
            spacing: 2

            StaticText {
                objectName: "detailPlaytime"
                textFormat: Text.PlainText
                text: root.detail.playtimeText
                color: Tint.of(root.theme.text, 0.5)
                font.pixelSize: 14
            }
            StaticText {
                objectName: "detailLastPlayed"
                visible: text !== ""
                textFormat: Text.PlainText
                text: root.detail.lastPlayedText
                color: Tint.of(root.theme.text, 0.4)
                font.pixelSize: 12
            }
        }

        Item { Layout.fillWidth: true }

        GlassIconButton {
            objectName: "detailOutputLogButton"
            visible: root.detail.offersOutputLog
            Layout.rightMargin: 10
            icon: "article"
            theme: root.theme
            tooltip: qsTr("Game Output")
            onTap: root.detail.openOutputLog()
        }

        GlassIconButton {
            objectName: "detailFavouriteButton"
            Layout.rightMargin: 10
            icon: root.detail.favouriteIcon
            theme: root.theme
            tooltip: root.detail.favouriteText
            onTap: root.detail.toggleFavourite()
            FocusRing { zone: root.focusZone; index: 1; theme: root.theme; parentRadius: 20; onActivated: parent.tap() }
        }

        GlassIconButton {
            objectName: "detailSettingsButton"
            icon: "settings"
            theme: root.theme
            tooltip: qsTr("Game Settings")
            onTap: root.openSettings()
            FocusRing { zone: root.focusZone; index: 2; theme: root.theme; parentRadius: 20; onActivated: parent.tap() }
        }

        GlassIconButton {
            objectName: "detailRemoveButton"
            Layout.leftMargin: 10
            icon: "delete_outline_rounded"
            theme: root.theme
            tooltip: qsTr("Remove Game")
            onTap: root.remove()
            FocusRing { zone: root.focusZone; index: 3; theme: root.theme; parentRadius: 20; onActivated: parent.tap() }
        }
    }
}
