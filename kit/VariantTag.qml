import QtQuick

// A small pill with a ROM's region, revision or version ("USA, Rev 1"); nothing when it has none.
Rectangle {
    id: tag
    property string text
    property color textColor: "white"
    property int pixelSize: 11

    visible: text !== ""
    implicitWidth: label.implicitWidth + 12
    implicitHeight: label.implicitHeight + 4
    radius: height / 2

    Text {
        id: label
        anchors.fill: parent
        anchors.leftMargin: 6
        anchors.rightMargin: 6
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        text: tag.text
        textFormat: Text.PlainText
        color: tag.textColor
        font.pixelSize: tag.pixelSize
        font.weight: Font.DemiBold
    }
}
