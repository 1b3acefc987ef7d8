import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import Quelo.Model
import Quelo.Kit
import Quelo.Views

// The built-in browser page. Everything here, the web view included, is made when the page is
// shown and dropped when it is left: each visit starts at the home address with no history.
Item {
    id: page
    objectName: "mediaBrowserView"
    property PageHost shell
    property QueloTheme theme

    MediaBrowserViewState {
        id: browser
        objectName: "mediaBrowserViewState"
    }

    Text {
        id: heading
        x: 50
        text: qsTr("Quelo Web Engine")
        color: Tint.of(page.theme.text, 0.8)
        font.pixelSize: 24
        font.weight: 600
    }

    BrowserToolbar {
        id: toolbar
        anchors { left: parent.left; right: parent.right; top: heading.bottom; topMargin: 20; leftMargin: 50; rightMargin: 50 }
        browser: browser
        theme: page.theme
    }

    DropShadow {
        anchors.fill: webArea
        source: webAreaShape
        color: Qt.rgba(0, 0, 0, 0.2)
        radius: 20
        samples: 41
        transparentBorder: true
    }

    // The web page is one stop: Enter hands it the keys, F6 (or the controller's B) takes them back.
    FocusZone {
        id: pageZone
        objectName: "browserPageZone"
        name: "browserPage"
        count: 1
        up: "browserToolbar"
    }

    Item {
        id: webArea
        objectName: "webViewArea"
        readonly property bool hasKeys: webLoader.item !== null && webLoader.item.activeFocus
        anchors { left: parent.left; right: parent.right; top: toolbar.bottom; bottom: parent.bottom; leftMargin: 50; rightMargin: 50; bottomMargin: 20 }
        Accessible.role: Accessible.Grouping
        Accessible.name: qsTr("Web page")

        // A click into the page puts the focus here too, so F6 comes back to the page's stop.
        onHasKeysChanged: if (hasKeys) pageZone.focusItem(0)

        // White, with rounded bottom corners and no edge on top where it meets the toolbar.
        Item {
            id: webAreaShape
            anchors.fill: parent
            clip: true
            Rectangle {
                y: -radius
                width: parent.width
                height: parent.height + radius
                radius: 25
                color: "white"
                border.width: 1
                border.color: Tint.of(page.theme.text, 0.1)
            }
        }

        Item {
            id: webContent
            anchors.fill: parent
            anchors.margins: 1
            anchors.topMargin: 0
            layer.enabled: true
            layer.effect: OpacityMask {
                maskSource: Item {
                    width: webContent.width
                    height: webContent.height
                    clip: true
                    Rectangle {
                        y: -radius
                        width: parent.width
                        height: parent.height + radius
                        radius: 24
                    }
                }
            }

            Loader {
                id: webLoader
                anchors.fill: parent
                Component.onCompleted: setSource(Qt.resolvedUrl("BrowserWebView.qml"), { browser: browser })
            }

            Rectangle {
                objectName: "loadingCover"
                anchors.fill: parent
                color: "white"
                visible: browser.isLoading

                Column {
                    anchors.centerIn: parent
                    spacing: 20

                    BusyIndicator {
                        id: spinner
                        anchors.horizontalCenter: parent.horizontalCenter
                        running: parent.visible
                        contentItem: Item {
                            implicitWidth: 36
                            implicitHeight: 36
                            Rectangle {
                                anchors.fill: parent
                                radius: width / 2
                                color: "transparent"
                                border.width: 4
                                border.color: page.theme.active
                                layer.enabled: true
                                layer.effect: ConicalGradient {
                                    gradient: Gradient {
                                        GradientStop { position: 0.0; color: page.theme.active }
                                        GradientStop { position: 0.75; color: "transparent" }
                                    }
                                }
                            }
                            RotationAnimator on rotation {
                                from: 0
                                to: 360
                                duration: 900
                                loops: Animation.Infinite
                                running: spinner.running
                            }
                        }
                    }

                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: qsTr("Loading...")
                        color: "#8A000000"
                        font.weight: 700
                        font.pixelSize: 14
                    }
                }
            }
        }

        FocusRing {
            id: pageRing
            zone: pageZone
            theme: page.theme
            gap: -4
            parentRadius: 25
            onActivated: webLoader.item.forceActiveFocus(Qt.TabFocusReason)
        }

        // How to go in and out of the page, while the ring is on it.
        Rectangle {
            objectName: "webKeysHint"
            visible: pageRing.visible
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 }
            width: hintText.implicitWidth + 32
            height: 32
            radius: 16
            color: Tint.of(page.theme.bg, 0.9)
            border.width: 1
            border.color: Tint.of(page.theme.text, 0.1)
            z: 101

            Text {
                id: hintText
                anchors.centerIn: parent
                text: webArea.hasKeys ? qsTr("F6: back to Quelo") : qsTr("Enter: use the page")
                textFormat: Text.PlainText
                color: page.theme.text
                font.pixelSize: 13
                font.weight: 600
            }
        }
    }
}
