import QtQuick
import Kelvaro

// A tile of the offers menu, named after the kind that it opens.
HoofdcategorieTile {
    id: tile

    required property PopupVoordeelMenuMediator mediator

    picture: mediator.tilePictures.of(objectName)
    pictureHeight: Theme.duByClass(200, 220, 280)
    pictureWidth: Theme.duByClass(220, 240, 300)
    viewState: Stage.viewState

    onClicked: mediator.activate(objectName)
}
