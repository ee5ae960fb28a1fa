import Kelvaro

HomeImageButton {
    iconName: "videocam"
    text: "Webcam"
    tint: Theme.sea
}
