import Kelvaro

ContentRenderer {
    deviceClass: "Phone"
    thumbnailWidth: 155
    thumbnailHeight: 120
    continueWidth: 25
    continueHeight: 60
    // Off the edge, so that the scroll bar does not cover the arrow.
    continueOffset: 40
}
