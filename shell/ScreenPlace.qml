import QtQuick

// A screen made from its file, with the given properties, while it is `wanted`, and dropped when it
// is not. Made from a file rather than from a component written in place, its views are only read
// the first time it shows.
Loader {
    id: place
    property url file
    property var properties: ({})
    property bool wanted: false

    function follow() {
        if (wanted)
            setSource(file, properties)
        else
            setSource("")
    }
    onWantedChanged: follow()
    Component.onCompleted: follow()
}
