import Kelvaro

// The footer of a screen that has no buttons.
FooterBar {
    objectName: "ButtonsSelection"
    implicitHeight: Theme.duByClass(50, 50, 70)
}
