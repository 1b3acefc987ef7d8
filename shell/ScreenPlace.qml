import QtQuick

// A screen made from its file, with the given properties, while it is `wanted`, and dropped when it
// is not. Made from a file rather than from a component written in place, its views are only read
// the first time it shows. While `inBackground`, it is made a little at a time between frames; a
// screen still unfinished when that ends is made again at once (hurried, the loader would forget
// its properties).
Loader {
    id: place
    property url file
    property var properties: ({})
    property bool wanted: false
    property bool inBackground: false

    function follow() {
        if (!wanted) {
            setSource("")
            return
        }
        asynchronous = inBackground
        setSource(file, properties)
    }
    onWantedChanged: follow()
    Component.onCompleted: follow()
    onInBackgroundChanged: {
        if (!inBackground && status === Loader.Loading) {
            setSource("")
            follow()
        }
    }
}
