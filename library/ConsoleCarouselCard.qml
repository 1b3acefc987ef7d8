import QtQuick
import Quelo.Model
import Quelo.Kit

// One console page of the carousel: its picture, name and game count on a glass card.
Rectangle {
    id: card
    Accessible.role: Accessible.Button
    Accessible.name: card.label + ", " + card.countText
    Accessible.onPressAction: card.clicked()

    property string name
    // The name as shown: "All" in the user's language, a console by its own name.
    property string label: name
    property int pictureKind
    property real pictureSide
    property url iconSource
    property string fallbackLetter
    property string countText
    property QueloTheme theme
    signal clicked()

    visible: width > 0 && height > 0
    clip: true
    radius: 30
    color: Tint.of(theme.glass, 0.6)
    border.width: 1
    border.color: Tint.of(theme.text, 0.1)

    Column {
        anchors.centerIn: parent
        spacing: 0

        PlatformPicture {
            anchors.horizontalCenter: parent.horizontalCenter
            width: card.pictureSide
            height: card.pictureSide
            kind: card.pictureKind
            iconSource: card.iconSource
            fallbackLetter: card.fallbackLetter
            theme: card.theme
            allIconSize: 80
            allIconColor: card.theme.active
            cornerRadius: 20
            assetCornerRadius: 0
            letterSize: 30
            letterColor: card.theme.text
            letterBackground: Tint.of(card.theme.text, 0.1)
        }

        Item { width: 1; height: 20 }

        Text {
            textFormat: Text.PlainText
            anchors.horizontalCenter: parent.horizontalCenter
            width: card.width - 20
            text: card.label
            color: card.theme.text
            font.pixelSize: 24
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }

        Item { width: 1; height: 10 }

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: count.implicitWidth + 24
            height: count.implicitHeight + 12
            radius: 15
            color: Tint.of(card.theme.text, 0.1)

            Text {
                id: count
                objectName: "carouselCount_" + card.name
                textFormat: Text.PlainText
                anchors.centerIn: parent
                text: card.countText
                color: Tint.of(card.theme.text, 0.8)
                font.pixelSize: 14
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: card.clicked()
    }
}
