import QtQuick

// Makes its dialog when opened and releases it, with everything the dialog holds, once it closes.
Loader {
    id: loader
    active: false

    function open() {
        active = true
        item.open()
    }

    Connections {
        target: loader.item
        function onClosed() { Qt.callLater(() => loader.active = false) }
    }
}
