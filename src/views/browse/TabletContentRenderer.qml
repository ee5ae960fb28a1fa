import Kelvaro

ContentRenderer {
    deviceClass: "Tablet"
    thumbnailWidth: 297
    thumbnailHeight: 225
    continueWidth: 38
    continueHeight: 80
    continueOffset: 50
}
