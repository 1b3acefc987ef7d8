import QtQuick

// Give it a Flickable: it lies under the content, covers the whole scrolling area
// and reports clicks on spots that nothing else takes. Dragging still scrolls the flickable.
MouseArea {
    required property Flickable flickable

    parent: flickable.contentItem
    x: flickable.originX
    y: flickable.originY
    width: Math.max(flickable.contentWidth, flickable.width)
    height: Math.max(flickable.contentHeight, flickable.height)
    z: -1
}
