import Kelvaro

ContentRenderer {
    deviceClass: "Phone"
    thumbnailWidth: 155
    thumbnailHeight: 120
    continueWidth: 25
    continueHeight: 60
    continueOffset: 25
}
