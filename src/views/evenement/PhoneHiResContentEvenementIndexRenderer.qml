import Kelvaro

ContentSelectieRenderer {
    objectName: "PhoneHiResContentEvenementIndexRenderer"
    subtitel: ""
    deviceClass: "PhoneHiRes"
    rowHeight: 200
    indent: 30
    arrowWidth: 50
    arrowHeight: 80
}
