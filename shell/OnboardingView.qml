import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import Quelo.Model
import Quelo.Kit
import Quelo.Shell

// The first-run greeting: welcome, name, picture and finish pages on a strip that only the buttons
// move. It stores nothing; "Enter Quelo" hands the typed name and the picture to the shell.
Rectangle {
    id: view
    property QueloTheme theme
    signal complete(string name, string picturePath)

    color: theme.bg

    OnboardingState {
        id: flow
        objectName: "onboardingState"
        name: nameField.text
        onCompleted: (name, picturePath) => view.complete(name, picturePath)
        onNameFieldFocusedChanged: nameFieldFocused ? Qt.callLater(() => nameField.forceActiveFocus()) : nameField.focus = false
    }

    // Each page holds the keyboard while it shows: its controls from top to bottom, then "Back".
    component PageZone: FocusZone {
        required property int page
        name: "onboarding" + page
        region: FocusZone.Region.layer
        active: flow.page === page
        columns: 1
    }
    PageZone { id: welcomeZone; page: 0; count: 1 }
    PageZone { id: nameZone; page: 1; count: 3 }
    PageZone { id: pictureZone; page: 2; count: 4 }
    PageZone { id: finishZone; page: 3; count: 2 }
    readonly property FocusZone backZone: [welcomeZone, nameZone, pictureZone, finishZone][flow.page]

    component Gap: Item { width: 1 }
    component Heading: Text {
        textFormat: Text.PlainText
        anchors.horizontalCenter: parent.horizontalCenter
        color: view.theme.text
        font.pixelSize: 28
        font.weight: Font.ExtraBold
        horizontalAlignment: Text.AlignHCenter
    }
    component Subline: Text {
        textFormat: Text.PlainText
        anchors.horizontalCenter: parent.horizontalCenter
        color: Tint.of(view.theme.text, 0.6)
        font.pixelSize: 15
        horizontalAlignment: Text.AlignHCenter
    }
    component Glow: RectangularGlow {
        property Item around
        anchors.fill: around
        cornerRadius: around.width / 2 + glowRadius
    }

    Item {
        id: header
        x: 20
        y: 20
        width: parent.width - 40
        height: 44

        Rectangle {
            objectName: "onboardingBack"
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Back")
            width: 44
            height: 44
            radius: 22
            visible: flow.page > 0
            opacity: flow.page > 0 ? 1 : 0
            Behavior on opacity { enabled: flow.page > 0; NumberAnimation { duration: 200 } }
            color: Tint.of(view.theme.text, 0.1)
            Icon {
                anchors.centerIn: parent
                name: "arrow_back_rounded"
                size: 20
                color: view.theme.text
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: flow.go(flow.page - 1)
            }
            FocusRing {
                zone: flow.page > 0 ? view.backZone : null; index: view.backZone.count - 1; theme: view.theme; gap: 2; parentRadius: 22
                onActivated: flow.go(flow.page - 1)
            }
        }

        Row {
            anchors.centerIn: parent
            Repeater {
                model: 4
                Item {
                    required property int index
                    width: mark.width + 8
                    height: 8
                    Rectangle {
                        id: mark
                        objectName: "pageMark" + parent.index
                        x: 4
                        width: parent.index === flow.page ? 26 : 8
                        height: 8
                        radius: 4
                        color: parent.index <= flow.page ? view.theme.active : Tint.of(view.theme.text, 0.2)
                        Behavior on width { NumberAnimation { duration: 300; easing.type: Easing.Bezier; easing.bezierCurve: Easings.easeOut } }
                        Behavior on color { ColorAnimation { duration: 300; easing.type: Easing.Bezier; easing.bezierCurve: Easings.easeOut } }
                    }
                }
            }
        }
    }

    Item {
        id: stripView
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true

        Row {
            id: strip
            objectName: "onboardingStrip"
            height: parent.height
            x: -flow.page * stripView.width
            Behavior on x { NumberAnimation { duration: 450; easing.type: Easing.Bezier; easing.bezierCurve: Easings.easeInOutCubic } }

            CenteredPage {
                objectName: "welcomePage"
                width: stripView.width
                height: stripView.height

                QueloLogo {
                    anchors.horizontalCenter: parent.horizontalCenter
                    logoHeight: 90
                    Icon { name: "cloud_rounded"; size: 80; color: view.theme.active }
                }
                Gap { height: 30 }
                Heading {
                    text: qsTr("Welcome to Quelo")
                    font.pixelSize: 34
                }
                Gap { height: 10 }
                Subline {
                    text: qsTr("Your games and emulators, gathered\ninto one calm little sanctuary.")
                    font.pixelSize: 16
                    lineHeight: 1.4
                }
                Gap { height: 40 }
                PrimaryButton {
                    objectName: "getStartedButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    theme: view.theme
                    label: qsTr("Get Started")
                    icon: "arrow_forward_rounded"
                    onTap: flow.go(1)
                    FocusRing { zone: welcomeZone; index: 0; theme: view.theme; parentRadius: height / 2; onActivated: parent.tap() }
                }
            }

            CenteredPage {
                objectName: "namePage"
                width: stripView.width
                height: stripView.height

                Icon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: "badge_rounded"
                    size: 54
                    color: view.theme.active
                }
                Gap { height: 24 }
                Heading { text: qsTr("What should we call you?") }
                Gap { height: 8 }
                Subline { text: qsTr("This is just for your profile — pick anything.") }
                Gap { height: 30 }
                TextField {
                    id: nameField
                    objectName: "onboardingNameField"
                    Accessible.role: Accessible.EditableText
                    Accessible.name: qsTr("Display Name")
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 340
                    color: view.theme.text
                    font.pixelSize: 18
                    horizontalAlignment: TextInput.AlignHCenter
                    placeholderText: qsTr("Your name")
                    placeholderTextColor: Tint.of(view.theme.text, 0.35)
                    selectByMouse: true
                    padding: 16
                    background: Rectangle {
                        radius: 16
                        color: Tint.of(view.theme.glass, 0.5)
                        border.width: nameField.activeFocus ? 2 : 1
                        border.color: nameField.activeFocus ? view.theme.active : Tint.of(view.theme.text, 0.15)
                    }
                    onAccepted: flow.continueFromName()
                    FocusRing { zone: nameZone; index: 0; theme: view.theme; parentRadius: 16; takesKeys: nameField }
                }
                Gap { height: 28 }
                PrimaryButton {
                    objectName: "nameContinueButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    theme: view.theme
                    label: qsTr("Continue")
                    icon: "arrow_forward_rounded"
                    enabled: flow.canContinueName
                    onTap: flow.continueFromName()
                    FocusRing { zone: nameZone; index: 1; theme: view.theme; parentRadius: height / 2; onActivated: parent.tap() }
                }
            }

            CenteredPage {
                objectName: "picturePage"
                width: stripView.width
                height: stripView.height

                Heading { text: qsTr("Add a profile picture") }
                Gap { height: 8 }
                Subline { text: qsTr("Totally optional — you can change it any time.") }
                Gap { height: 34 }
                Item {
                    objectName: "onboardingAvatar"
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Choose a profile picture")
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 128
                    height: 128
                    Glow {
                        around: pickCircle
                        glowRadius: 12
                        color: Tint.of(view.theme.active, 0.4)
                    }
                    Rectangle {
                        id: pickCircle
                        anchors.fill: parent
                        radius: 64
                        color: view.theme.glass
                        CircleImage {
                            objectName: "onboardingPicture"
                            anchors.fill: parent
                            source: flow.picture
                        }
                        Icon {
                            anchors.centerIn: parent
                            visible: !flow.hasPic
                            name: "add_a_photo_rounded"
                            size: 40
                            color: Tint.of(view.theme.text, 0.5)
                        }
                    }
                    Rectangle {
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.margins: 4
                        width: 16 + 16 + 6
                        height: width
                        radius: width / 2
                        color: view.theme.active
                        border.width: 3
                        border.color: view.theme.bg
                        Icon {
                            anchors.centerIn: parent
                            name: "edit"
                            size: 16
                            color: view.theme.bg
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: flow.pickPic()
                    }
                    FocusRing { zone: pictureZone; index: 0; theme: view.theme; parentRadius: 64; onActivated: flow.pickPic() }
                }
                Gap { height: 34 }
                PrimaryButton {
                    objectName: "pictureContinueButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    theme: view.theme
                    label: flow.pictureContinueText
                    icon: "arrow_forward_rounded"
                    onTap: flow.go(3)
                    FocusRing { zone: pictureZone; index: 1; theme: view.theme; parentRadius: height / 2; onActivated: parent.tap() }
                }
                Gap { height: 6 }
                TextLinkButton {
                    objectName: "pictureSkipButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    theme: view.theme
                    text: flow.pictureAlternativeText
                    onTap: flow.pictureAlternative()
                    FocusRing { zone: pictureZone; index: 2; theme: view.theme; gap: 2; parentRadius: 6; onActivated: parent.tap() }
                }
            }

            CenteredPage {
                objectName: "finishPage"
                width: stripView.width
                height: stripView.height

                Item {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 112
                    height: 112
                    Glow {
                        around: finishCircle
                        glowRadius: 15
                        color: Tint.of(view.theme.active, 0.5)
                    }
                    Rectangle {
                        id: finishCircle
                        anchors.fill: parent
                        radius: 56
                        color: view.theme.active
                        CircleImage {
                            anchors.fill: parent
                            source: flow.picture
                        }
                        Icon {
                            anchors.centerIn: parent
                            visible: !flow.hasPic
                            name: "person"
                            size: 54
                            color: view.theme.bg
                        }
                    }
                }
                Gap { height: 28 }
                Heading {
                    objectName: "finishGreeting"
                    text: flow.greeting
                }
                Gap { height: 10 }
                Subline {
                    text: qsTr("Your sanctuary is ready. Add your first\ngame whenever you like.")
                    font.pixelSize: 16
                    lineHeight: 1.4
                }
                Gap { height: 40 }
                PrimaryButton {
                    objectName: "enterQueloButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    theme: view.theme
                    label: qsTr("Enter Quelo")
                    icon: "login_rounded"
                    onTap: flow.finish()
                    FocusRing { zone: finishZone; index: 0; theme: view.theme; parentRadius: height / 2; onActivated: parent.tap() }
                }
            }
        }
    }
}
