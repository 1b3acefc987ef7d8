import QtQuick
import Qt5Compat.GraphicalEffects
import Quelo.Kit
import Quelo.Themes

// The studio's live preview, painted entirely from the pending theme: its background with the two
// glow orbs, a miniature game tile with the prismatic rim, and a panel with the name and "Play".
Rectangle {
    id: card
    property ThemeStudioState studio

    height: 130
    radius: 16
    color: studio.bg
    border.width: 1
    border.color: Tint.of(studio.text, 0.1)

    Item {
        id: orbs
        anchors.fill: parent
        layer.enabled: true
        layer.effect: OpacityMask {
            maskSource: Rectangle { width: orbs.width; height: orbs.height; radius: card.radius }
        }

        Rectangle {
            x: -10
            y: -20
            width: 90
            height: 90
            radius: 45
            color: Tint.of(card.studio.orb1, 0.5)
            layer.enabled: true
            layer.effect: FastBlur { radius: 24; transparentBorder: true }
        }
        Rectangle {
            x: orbs.width + 10 - width
            y: orbs.height + 30 - height
            width: 110
            height: 110
            radius: 55
            color: Tint.of(card.studio.orb2, 0.5)
            layer.enabled: true
            layer.effect: FastBlur { radius: 24; transparentBorder: true }
        }
    }

    Row {
        anchors.fill: parent
        anchors.margins: 14
        spacing: 14

        Rectangle {
            id: tile
            width: 60
            height: 84
            anchors.verticalCenter: parent.verticalCenter
            radius: 12
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0 / 3; color: card.studio.orb1 }
                GradientStop { position: 1 / 3; color: card.studio.active }
                GradientStop { position: 2 / 3; color: card.studio.orb2 }
                GradientStop { position: 3 / 3; color: card.studio.orb1 }
            }
            Rectangle {
                anchors.fill: parent
                anchors.margins: 3
                radius: 9
                color: card.studio.glass
                Icon {
                    anchors.centerIn: parent
                    name: "sports_esports"
                    size: 26
                    color: Tint.of(card.studio.text, 0.4)
                }
            }
        }

        Rectangle {
            width: parent.width - tile.width - parent.spacing
            height: tile.height
            anchors.verticalCenter: parent.verticalCenter
            radius: 12
            color: Tint.of(card.studio.glass, 0.85)
            border.width: 1
            border.color: Tint.of(card.studio.text, 0.1)

            Column {
                anchors.fill: parent
                anchors.margins: 10
                spacing: 6

                Text {
                    objectName: "previewName"
                    width: parent.width
                    elide: Text.ElideRight
                    text: card.studio.previewName
                    textFormat: Text.PlainText
                    color: card.studio.text
                    font.pixelSize: 14
                    font.bold: true
                }
                Rectangle {
                    width: playText.implicitWidth + 20
                    height: playText.implicitHeight + 8
                    radius: height / 2
                    color: card.studio.active
                    Text {
                        id: playText
                        anchors.centerIn: parent
                        text: qsTr("Play")
                        color: card.studio.bg
                        font.pixelSize: 11
                        font.bold: true
                    }
                }
            }
        }
    }
}
