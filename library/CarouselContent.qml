import QtQuick
import Quelo.Model
import Quelo.Kit
import Quelo.Library

// Carousel mode's content: the console carousel, or the opened console's games. A change
// cross-fades, the incoming view rising into place from a little below.
Item {
    id: content

    property LibraryViewState library
    property PageHost shell
    property QueloTheme theme

    property Item current: null

    function show(animated) {
        const outgoing = current;
        const incoming = (library.expandedPlatform === "" ? carousel : expandedView).createObject(content);
        current = incoming;
        if (outgoing) {
            outgoing.enabled = false;
            fadeOut.createObject(content, { target: outgoing }).start();
        }
        if (animated)
            fadeIn.createObject(content, { target: incoming }).start();
    }

    Component.onCompleted: show(false)

    Connections {
        target: content.library
        function onExpandedPlatformChanged() { content.show(true) }
    }

    Component {
        id: carousel
        ConsoleCarousel {
            width: content.width
            height: content.height
            library: content.library
            shell: content.shell
            theme: content.theme
        }
    }

    Component {
        id: expandedView
        ExpandedConsoleView {
            width: content.width
            height: content.height
            library: content.library
            shell: content.shell
            theme: content.theme
        }
    }

    Component {
        id: fadeIn
        ParallelAnimation {
            id: rise
            property Item target
            NumberAnimation { target: rise.target; property: "opacity"; from: 0; to: 1; duration: 400; easing.type: Easing.Bezier; easing.bezierCurve: Easings.easeOutBack }
            NumberAnimation { target: rise.target; property: "y"; from: rise.target.height * 0.05; to: 0; duration: 400; easing.type: Easing.Bezier; easing.bezierCurve: Easings.easeOutBack }
            onFinished: destroy()
        }
    }

    Component {
        id: fadeOut
        NumberAnimation {
            id: fade
            property: "opacity"
            to: 0
            duration: 400
            easing.type: Easing.Bezier
            easing.bezierCurve: Easings.easeIn
            onFinished: {
                fade.target.destroy();
                fade.destroy();
            }
        }
    }
}
