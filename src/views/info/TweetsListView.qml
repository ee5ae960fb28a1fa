pragma ComponentBehavior: Bound
import QtQuick
import Kelvaro

// The posts that name the island or the app, newest first as the search gives them.
ScreenView {
    id: root

    required property TweetsListMediator mediator

    objectName: "TweetsListView"

    StyledText {
        id: header

        objectName: "lblTitel"
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        height: implicitHeight + 2 * Theme.gap
        styleName: "HeaderLijst"
        text: "Vorla op sociale media"
        verticalAlignment: Text.AlignVCenter
    }

    ListView {
        objectName: "list"
        anchors.top: header.bottom
        anchors.bottom: footer.top
        width: parent.width
        clip: true
        model: root.mediator.tweets
        reuseItems: true

        delegate: TweetRenderer {
            width: ListView.view.width
            pictures: root.mediator.pictures
        }
    }

    ButtonsSelection {
        id: footer

        objectName: "buttons"
        anchors.bottom: parent.bottom
        width: parent.width
    }
}
