import Kelvaro

ContentRenderer {
    deviceClass: "PhoneHiRes"
    thumbnailWidth: 225
    thumbnailHeight: 186
    continueWidth: 29
    continueHeight: 65
    continueOffset: 50
}
