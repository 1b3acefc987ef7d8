import QtQuick

// A theme's accent colours spread evenly from left to right. One colour paints a plain fill and
// an empty list paints nothing.
Gradient {
    id: root

    property var colors: []
    property Component stopComponent: Component { GradientStop {} }

    orientation: Gradient.Horizontal

    // A gradient redraws when one of its stops changes, not when its list of stops is replaced:
    // the stops join the list first and take their places and colours after.
    function rebuild() {
        const previous = Array.from(stops);
        const made = colors.map(() => stopComponent.createObject(root));
        stops = made;
        const last = Math.max(1, made.length - 1);
        made.forEach((stop, i) => {
            stop.position = i / last;
            stop.color = colors[i];
        });
        previous.forEach(stop => stop.destroy());
    }

    onColorsChanged: rebuild()
    Component.onCompleted: rebuild()
}
