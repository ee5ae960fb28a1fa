import Kelvaro

ContentSelectieRenderer {
    objectName: "PhoneHiResContentSelectieRenderer"
    deviceClass: "PhoneHiRes"
    rowHeight: 200
    indent: 30
    arrowWidth: 50
    arrowHeight: 80
}
