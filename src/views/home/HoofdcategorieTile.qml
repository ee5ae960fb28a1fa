import QtQuick
import QtQuick.Templates as T
import Kelvaro

// A tile of the main menu. It shows its picture and nothing else: the app's own picture of a
// category, or the bytes of a special event's tile.
T.AbstractButton {
    id: root

    property string picture
    property alias bytes: photo.bytes
    property string viewState: "portraitPhone"
    property real pictureWidth: Theme.du(220)
    property real pictureHeight: Theme.du(200)

    implicitWidth: Theme.du(220)
    implicitHeight: Theme.du(220)

    Accessible.name: drawn.look?.name ?? "Evenement"
    Accessible.role: Accessible.Button

    states: [
        State { name: "portraitPhone" },
        State { name: "landscapePhone" },
        State {
            name: "portraitPhoneHiRes"
            PropertyChanges { root.implicitHeight: Theme.du(250); root.pictureWidth: Theme.du(250); root.pictureHeight: Theme.du(250) }
        },
        State {
            name: "landscapePhoneHiRes"
            PropertyChanges { root.implicitHeight: Theme.du(250); root.pictureHeight: Theme.du(250) }
        },
        State {
            name: "portraitTablet"
            PropertyChanges { root.implicitWidth: Theme.du(400); root.implicitHeight: Theme.du(380); root.pictureWidth: Theme.du(400); root.pictureHeight: Theme.du(380) }
        },
        State {
            name: "landscapeTablet"
            PropertyChanges { root.implicitWidth: Theme.du(350); root.implicitHeight: Theme.du(330); root.pictureWidth: Theme.du(350); root.pictureHeight: Theme.du(330) }
        }
    ]
    state: viewState

    Item {
        id: frame

        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.pictureWidth
        height: root.pictureHeight
        scale: root.down ? 0.96 : 1

        TileShadow { target: drawn.visible ? drawn : photo }

        TilePicture {
            id: drawn

            anchors.fill: parent
            picture: root.picture
        }

        Picture {
            id: photo

            anchors.fill: parent
            fillMode: Picture.Fit
            radius: Theme.radius
        }
    }
}
