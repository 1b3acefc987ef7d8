import QtQuick

// The logo picture at a given height; when it cannot be loaded, the fallback item stands in.
Item {
    id: logo
    property real logoHeight: 90
    default property alias fallback: fallbackPlace.data

    readonly property bool loaded: picture.status === Image.Ready
    implicitWidth: loaded ? picture.width : fallbackPlace.childrenRect.width
    implicitHeight: loaded ? picture.height : fallbackPlace.childrenRect.height

    Image {
        id: picture
        objectName: "logoPicture"
        source: "qrc:/Quelo/assets/Quelo_logo.png"
        height: logo.logoHeight
        fillMode: Image.PreserveAspectFit
        sourceSize.height: logo.logoHeight * 2
        visible: logo.loaded
        smooth: true
        mipmap: true
    }
    Item {
        id: fallbackPlace
        visible: !logo.loaded
    }
}
