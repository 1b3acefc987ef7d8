import QtQuick
import Quelo.Model
import Quelo.Kit

// The keyboard focus ring around its parent, in the theme's `active` colour, shown while the parent
// is item `index` of `zone` and the ring is on. Enter and the menu key on that item come out as
// activated() and menuRequested(); `current` says the item has the focus (ring shown or not), and
// then its control (or `takesKeys`) has Qt's keyboard focus too.
Rectangle {
    id: ring
    property FocusZone zone
    property int index: 0
    property QueloTheme theme
    // How far the ring stands off the parent's edge (negative: inside it), and the parent's corners.
    property real gap: 4
    property real parentRadius: 16
    // A hidden control (a field of the other mode, the toggles of another page) takes no part.
    readonly property FocusZone liveZone: parent && parent.visible ? zone : null
    readonly property bool current: liveZone !== null && liveZone.currentIndex === index
    // A text field that takes the keys while its item has the focus.
    property Item takesKeys: null
    signal activated()
    signal menuRequested()

    objectName: "focusRing"
    anchors.fill: parent
    anchors.margins: -gap - border.width
    radius: Math.max(parentRadius + gap + border.width, 0)
    color: "transparent"
    border.width: 3
    border.color: theme ? theme.active : "transparent"
    visible: liveZone !== null && liveZone.ringIndex === index
    z: 100

    // Qt's keyboard focus follows the ring, so screen readers hear of every move.
    onCurrentChanged: if (current) liveZone.takeQtFocus(takesKeys ? takesKeys : parent)
    Component.onCompleted: if (current) liveZone.takeQtFocus(takesKeys ? takesKeys : parent)

    Connections {
        target: ring.liveZone
        // Only the item that has the focus answers, also when an earlier answer has already
        // changed the screen (and with it which item is where) while the key is handled.
        function onActivated(index) { if (index === ring.index && ring.current) ring.activated() }
        function onMenuRequested(index) { if (index === ring.index && ring.current) ring.menuRequested() }
    }
}
