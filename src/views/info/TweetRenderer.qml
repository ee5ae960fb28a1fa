import QtQuick
import Kelvaro

// One post: the author's picture, name and handle, the post's age and its text.
Rectangle {
    id: root

    required property string username
    required property string userDisplay
    required property string age
    required property string text
    required property string picture
    required property MapTiles pictures
    readonly property real pictureSize: Theme.du(Stage.tablet ? 120 : 70) * 1.8

    implicitHeight: Math.max(post.y + post.implicitHeight, pictureBox.height) + 2 * Theme.margin
    color: Theme.card

    Rectangle {
        id: pictureBox

        objectName: "picture"
        x: Theme.margin
        y: Theme.margin
        width: root.pictureSize
        height: root.pictureSize
        radius: width / 2
        color: Theme.mist
        clip: true

        Picture {
            anchors.fill: parent
            bytes: root.pictures.revision >= 0 && root.picture ? root.pictures.picture(root.picture) : ""
            radius: width / 2
        }
    }

    StyledText {
        id: name

        objectName: "lblNaam"
        x: pictureBox.x + pictureBox.width + Theme.gap
        y: Theme.margin
        width: Math.min(implicitWidth, age.x - x - Theme.gap)
        styleName: "TweetNaam"
        text: root.username
    }

    StyledText {
        objectName: "lblGebruiker"
        x: name.x + name.width + Theme.gap
        y: Theme.margin
        width: Math.max(0, age.x - x - Theme.gap)
        styleName: "TweetGebruiker"
        text: root.userDisplay
    }

    StyledText {
        id: age

        objectName: "lblTijd"
        x: root.width - width - Theme.margin
        y: Theme.margin
        styleName: "TweetTijd"
        text: root.age
    }

    StyledText {
        id: post

        objectName: "lblTekst"
        x: name.x
        y: name.y + name.height + Theme.gap / 2
        width: root.width - x - Theme.margin
        styleName: "TweetTekst"
        text: root.text
        wrapMode: Text.Wrap
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.dune
    }
}
