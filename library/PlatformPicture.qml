import QtQuick
import Qt5Compat.GraphicalEffects
import Quelo.Model
import Quelo.Kit
import Quelo.Library

// A platform's picture of the kind LibraryPlatforms decides: the apps icon, its picture asset, or
// its letter on a square. Each place sets the sizes and colours it uses.
Item {
    id: picture

    property int kind: LibraryPlatforms.PictureKind.letter
    property url iconSource
    property string fallbackLetter
    property QueloTheme theme

    property real allIconSize: 30
    property color allIconColor: "transparent"
    property color allBackground: "transparent"
    property real cornerRadius: 0
    property real assetCornerRadius: cornerRadius
    property real iconMargin: 0
    property real letterSize: 24
    property color letterColor: "transparent"
    property color letterBackground: "transparent"

    readonly property bool isAll: kind === LibraryPlatforms.PictureKind.appsIcon
    readonly property bool hasAsset: kind === LibraryPlatforms.PictureKind.asset

    Rectangle {
        anchors.fill: parent
        visible: picture.isAll
        radius: picture.cornerRadius
        color: picture.allBackground

        Icon {
            objectName: "platformAllIcon"
            anchors.centerIn: parent
            name: "apps"
            size: picture.allIconSize
            color: picture.allIconColor
        }
    }

    Image {
        id: asset
        objectName: "platformAsset"
        anchors.fill: parent
        anchors.margins: picture.iconMargin
        visible: picture.hasAsset
        source: picture.hasAsset ? picture.iconSource : ""
        asynchronous: true
        fillMode: Image.PreserveAspectFit
        sourceSize: Qt.size(Math.ceil(width), Math.ceil(height))
        layer.enabled: picture.assetCornerRadius > 0
        layer.effect: OpacityMask {
            maskSource: Rectangle {
                width: asset.width
                height: asset.height
                radius: picture.assetCornerRadius
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        visible: picture.kind === LibraryPlatforms.PictureKind.letter
        radius: picture.cornerRadius
        color: picture.letterBackground

        Text {
            objectName: "platformLetter"
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: picture.fallbackLetter
            color: picture.letterColor
            font.pixelSize: picture.letterSize
            font.bold: true
        }
    }
}
