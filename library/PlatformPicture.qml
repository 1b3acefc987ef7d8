import QtQuick
import Qt5Compat.GraphicalEffects
import Quelo

// How a platform is pictured: "All" as the apps icon, any other platform by its picture asset, or
// by its first letter when it has none. Each place sets the sizes and colours it uses.
Item {
    id: picture

    property string name
    property url iconSource
    property string fallbackLetter
    property QueloTheme theme

    property real allIconSize: 30
    property color allIconColor: "transparent"
    property color allBackground: "transparent"
    property real cornerRadius: 0
    property real iconMargin: 0
    property real letterSize: 24
    property color letterColor: "transparent"
    property color letterBackground: "transparent"

    readonly property bool isAll: name === "All"
    readonly property bool hasAsset: !isAll && iconSource.toString() !== ""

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
        layer.enabled: picture.cornerRadius > 0
        layer.effect: OpacityMask {
            maskSource: Rectangle {
                width: asset.width
                height: asset.height
                radius: picture.cornerRadius
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        visible: !picture.isAll && !picture.hasAsset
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
