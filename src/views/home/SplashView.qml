import QtQuick
import Kelvaro

// The start screen: sea and sky, and once the app is ready a collage of island pictures with the
// app's name. Nothing on it reacts to a tap.
ScreenView {
    id: root

    required property SplashMediator mediator

    // On screens of other proportions than the layout's a box could reach past the edge: it is
    // moved back inside, keeping its size.
    function place(index: int): rect {
        const box = mediator.places[index]
        if (!box)
            return Qt.rect(0, 0, 0, 0)
        const w = Theme.du(box.width)
        const h = Theme.du(box.height)
        return Qt.rect(Math.max(0, Math.min(Theme.du(box.x), width - w)),
                       Math.max(0, Math.min(Theme.du(box.y), height - h)), w, h)
    }

    objectName: "SplashView"
    actionBarVisible: false
    clip: true
    gradient: Gradient {
        GradientStop { position: 0; color: "#2F6FAE" }
        GradientStop { position: 0.55; color: Theme.sea }
        GradientStop { position: 1; color: Theme.deepSea }
    }

    component Placed: Item {
        required property rect box

        x: box.x
        y: box.y
        width: box.width
        height: box.height
    }

    // The banner runs the screen's width at most; what it is wider is cropped.
    Placed {
        box: root.place(0)
        width: Math.min(box.width, root.width)

        Picture {
            objectName: "picture_1"
            anchors.fill: parent
            bytes: root.mediator.collage[0] ?? new ArrayBuffer(0)
        }
    }

    Placed {
        box: root.place(1)

        BorderedImage {
            objectName: "picture_2"
            anchors.fill: parent
            bytes: root.mediator.collage[1] ?? new ArrayBuffer(0)
        }
    }

    Placed {
        box: root.place(2)

        BorderedImage {
            objectName: "picture_3"
            anchors.fill: parent
            bytes: root.mediator.collage[2] ?? new ArrayBuffer(0)
        }
    }

    Placed {
        box: root.place(3)

        BorderedImage {
            objectName: "picture_4"
            anchors.fill: parent
            bytes: root.mediator.collage[3] ?? new ArrayBuffer(0)
        }
    }

    Placed {
        box: root.place(4)

        BorderedImage {
            objectName: "picture_5"
            anchors.fill: parent
            bytes: root.mediator.collage[4] ?? new ArrayBuffer(0)
        }
    }

    Placed {
        box: root.place(5)

        ShadowedText {
            objectName: "imageTitle"
            anchors.fill: parent
            fontSizeMode: Text.Fit
            font.pixelSize: Math.max(1, height)
            color: "white"
            styleName: "SplashTitle"
            // Laid out once shown: fitting it loads a font engine per size tried.
            text: visible ? "Kelvaro" : ""
            verticalAlignment: Text.AlignVCenter
            visible: root.mediator.titlesShown
        }
    }

    Placed {
        box: root.place(6)

        ShadowedText {
            objectName: "imageSubTitle"
            anchors.fill: parent
            fontSizeMode: Text.Fit
            font.pixelSize: Math.max(1, height / 3)
            color: "white"
            styleName: "SplashSubTitle"
            text: visible ? "Uw gids\nop Vorla" : ""
            verticalAlignment: Text.AlignVCenter
            visible: root.mediator.titlesShown
            wrapMode: Text.NoWrap
        }
    }

    Placed {
        box: root.place(7)

        // Framed, so that the sea of the mark stands out against the sea behind it.
        Rectangle {
            objectName: "imageIcon"
            anchors.fill: parent
            color: "white"
            radius: width * 0.26
            visible: root.mediator.titlesShown

            Logo {
                anchors.centerIn: parent
                size: parent.width * 0.86
            }
        }
    }
}
