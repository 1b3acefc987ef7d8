import QtQuick
import QtQuick.Controls
import Quelo.Model
import Quelo.Kit
import Quelo.Views

// The web page's toolbar: back, forward, reload, home and the address bar.
Item {
    id: toolbar
    property MediaBrowserViewState browser
    property QueloTheme theme

    height: content.implicitHeight + 30

    // The four buttons and the address field, one row, above the web page.
    FocusZone {
        id: toolbarZone
        objectName: "browserToolbarZone"
        name: "browserToolbar"
        preferred: true
        active: toolbar.enabled
        count: 5
        down: "browserPage"
    }

    // Rounded top corners, square bottom corners.
    Item {
        anchors.fill: parent
        clip: true
        Rectangle {
            width: parent.width
            height: parent.height + radius
            radius: 25
            color: Tint.of(toolbar.theme.glass, 0.8)
            border.width: 1
            border.color: Tint.of(toolbar.theme.text, 0.1)
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Tint.of(toolbar.theme.text, 0.1)
        }
    }

    Row {
        id: content
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: 20; rightMargin: 20 }
        spacing: 10

        GlassIconButton {
            objectName: "browserBackButton"
            tooltip: qsTr("Back")
            anchors.verticalCenter: parent.verticalCenter
            icon: "arrow_back_ios_new_rounded"
            theme: toolbar.theme
            onTap: toolbar.browser.goBack()
            FocusRing { zone: toolbarZone; index: 0; theme: toolbar.theme; gap: 3; parentRadius: parent.width / 2; onActivated: parent.tap() }
        }
        GlassIconButton {
            objectName: "browserForwardButton"
            tooltip: qsTr("Forward")
            anchors.verticalCenter: parent.verticalCenter
            icon: "arrow_forward_ios_rounded"
            theme: toolbar.theme
            onTap: toolbar.browser.goForward()
            FocusRing { zone: toolbarZone; index: 1; theme: toolbar.theme; gap: 3; parentRadius: parent.width / 2; onActivated: parent.tap() }
        }
        GlassIconButton {
            objectName: "browserReloadButton"
            tooltip: qsTr("Reload")
            anchors.verticalCenter: parent.verticalCenter
            icon: "refresh_rounded"
            theme: toolbar.theme
            onTap: toolbar.browser.reload()
            FocusRing { zone: toolbarZone; index: 2; theme: toolbar.theme; gap: 3; parentRadius: parent.width / 2; onActivated: parent.tap() }
        }
        GlassIconButton {
            id: homeButton
            objectName: "browserHomeButton"
            tooltip: qsTr("Home")
            anchors.verticalCenter: parent.verticalCenter
            icon: "home_rounded"
            theme: toolbar.theme
            onTap: toolbar.browser.goHome()
            FocusRing { zone: toolbarZone; index: 3; theme: toolbar.theme; gap: 3; parentRadius: parent.width / 2; onActivated: parent.tap() }
        }

        Item { width: 10; height: 1 }  // 20 before the address bar

        Rectangle {
            objectName: "addressBar"
            anchors.verticalCenter: parent.verticalCenter
            width: content.width - x
            height: 44
            radius: 20
            color: Tint.of(toolbar.theme.bg, 0.5)
            border.width: 1
            border.color: Tint.of(toolbar.theme.text, 0.2)
            FocusRing { zone: toolbarZone; index: 4; theme: toolbar.theme; gap: 3; parentRadius: 20; takesKeys: addressField }

            Icon {
                id: lockIcon
                anchors { left: parent.left; leftMargin: 20; verticalCenter: parent.verticalCenter }
                name: "lock"
                size: 14
                color: toolbar.theme.active
            }

            TextField {
                id: addressField
                objectName: "addressField"
                Accessible.name: qsTr("Address")
                anchors { left: lockIcon.right; leftMargin: 10; right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
                text: toolbar.browser.addressText
                onTextEdited: toolbar.browser.addressText = text
                onAccepted: toolbar.browser.submitUrl(text)
                placeholderText: qsTr("Search or enter web address")
                placeholderTextColor: Tint.of(toolbar.theme.text, 0.4)
                color: toolbar.theme.text
                font.pixelSize: 14
                padding: 0
                background: null
                selectByMouse: true
            }
        }
    }
}
