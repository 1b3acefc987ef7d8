import QtQuick
import Qt5Compat.GraphicalEffects
import Quelo.Model
import Quelo.Kit

// One game as a cover tile: the cover, a dark fade and the title; dimmed, with a small mark, for a
// game the player owns but has not installed. It swells and shows a prismatic
// frame under the pointer and shrinks while pressed. The owner decides its size and what a click
// (tap) and the pointer entering (hover) do.
Item {
    id: card
    Accessible.role: Accessible.Button
    Accessible.name: !card.game ? "" : card.game.title + ", " + card.game.console
                                       + (card.game.notInstalled ? ", " + qsTr("Not installed") : "")
    Accessible.onPressAction: card.tap()

    property Game game
    property QueloTheme theme
    // Its view flings past too fast for the cover to be worth decoding yet.
    property bool coverWaiting: false
    // Its view moves: the shadow, which costs a pass over every card's pixels, fades out meanwhile
    // and back when the view rests; the pointer lights no card until then.
    property bool viewMoving: false

    // Under the pointer or holding the keyboard focus: both light the tile the same way.
    readonly property bool isHovered: (pointer.isHovered && !viewMoving) || isFocused
    property bool isFocused: false
    readonly property alias isPressed: pointer.isPressed

    // A completed primary click.
    signal tap()
    // The pointer entered the tile.
    signal hover()
    // A secondary button went down over the tile: the game's context menu belongs at this point
    // (window coordinates).
    signal contextMenuRequested(point windowPosition)

    readonly property real cornerRadius: isHovered ? 16 : 20

    z: isHovered ? 1 : 0
    transformOrigin: Item.TopLeft
    scale: isPressed ? 0.95 : isHovered ? 1.05 : 1.0
    Behavior on scale {
        NumberAnimation { duration: 150; easing.type: Easing.Bezier; easing.bezierCurve: Easings.easeOutBack }
    }

    // 0 at rest, 1 under the pointer, animated with the scale; the glow and the prismatic frame
    // exist only while it is above 0.
    property real hoverLevel: isHovered ? 1 : 0
    Behavior on hoverLevel {
        NumberAnimation { duration: 150; easing.type: Easing.Bezier; easing.bezierCurve: Easings.easeOutBack }
    }

    property real restLevel: viewMoving ? 0 : 1
    Behavior on restLevel { NumberAnimation { duration: 200 } }
    onViewMovingChanged: if (!viewMoving && pointer.isHovered) card.hover()

    RectangularGlow {
        objectName: "gameCardShadow"
        anchors.fill: parent
        anchors.topMargin: 5
        anchors.bottomMargin: -5
        glowRadius: 10
        cornerRadius: 20 + glowRadius
        color: Qt.rgba(0, 0, 0, 0.1)
        opacity: (1 - card.hoverLevel) * card.restLevel
        visible: opacity > 0
    }

    Loader {
        anchors.fill: parent
        active: card.hoverLevel > 0
        sourceComponent: Item {
            opacity: card.hoverLevel

            RectangularGlow {
                objectName: "gameCardGlow"
                anchors.fill: parent
                glowRadius: 20
                cornerRadius: 20 + glowRadius
                color: card.theme ? Tint.of(card.theme.active, 0.5) : "transparent"
            }

            Rectangle {
                objectName: "gameCardFrame"
                anchors.fill: parent
                radius: 20
                gradient: PrismaticGradient { colors: card.theme ? card.theme.prismatic : [] }
            }
        }
    }

    Rectangle {
        id: body
        objectName: "gameCardBody"
        anchors.fill: parent
        anchors.margins: card.isHovered ? 4 : 0
        radius: card.cornerRadius
        // Under a cover that shows, the fill would only be drawn over.
        color: card.theme && !cover.shown ? Tint.of(card.theme.glass, 0.6) : "transparent"
        border.width: card.isHovered ? 0 : 1
        border.color: card.theme ? Tint.of(card.theme.text, 0.1) : "transparent"
        Behavior on radius { NumberAnimation { duration: 300 } }

        Item {
            anchors.fill: parent

            QueloImage {
                id: cover
                objectName: "gameCardCover"
                anchors.fill: parent
                path: card.game ? card.game.imagePath : ""
                isCustom: card.game ? card.game.isCustomImage : false
                theme: card.theme
                radius: body.radius
                waiting: card.coverWaiting
                decodeFor: Qt.size(card.width, card.height)
                fade: 0.8
            }

            // The cover darkens itself; this is for the fill and the fallback.
            Rectangle {
                objectName: "gameCardFade"
                anchors.fill: parent
                visible: !cover.shown
                radius: body.radius
                gradient: Gradient {
                    GradientStop { position: 0; color: "transparent" }
                    GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.8) }
                }
            }

            Rectangle {
                objectName: "gameCardDim"
                anchors.fill: parent
                visible: card.game ? card.game.notInstalled : false
                radius: body.radius
                color: Qt.rgba(0, 0, 0, 0.5)
            }

            Text {
                objectName: "gameCardTitle"
                textFormat: Text.PlainText
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.leftMargin: 10
                anchors.rightMargin: 10
                anchors.bottomMargin: 15
                text: card.game ? card.game.title : ""
                visible: text !== ""
                color: "white"
                font.pixelSize: 14
                font.weight: Font.Bold
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                // A title too long for the tile stays inside it.
                maximumLineCount: 3
                elide: Text.ElideRight
            }

            VariantTag {
                objectName: "gameCardVariant"
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.margins: 10
                width: Math.min(implicitWidth, parent.width - 20)
                text: card.game ? card.game.variant : ""
                color: Qt.rgba(0, 0, 0, 0.55)
            }

            Row {
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.margins: 10
                layoutDirection: Qt.RightToLeft
                spacing: 6
                FavouriteMark {
                    objectName: "gameCardFavouriteMark"
                    size: 28
                    visible: card.game ? card.game.isFavourite : false
                }
                NotInstalledMark {
                    objectName: "gameCardNotInstalledMark"
                    size: 28
                    visible: card.game ? card.game.notInstalled : false
                }
            }
        }
    }

    GlassPointerArea {
        id: pointer
        objectName: "gameCardPointer"
        anchors.fill: parent
        acceptsSecondary: true
        onEntered: if (!card.viewMoving) card.hover()
        onCompleted: card.tap()
        onSecondaryPressed: windowPosition => card.contextMenuRequested(windowPosition)
    }
}
