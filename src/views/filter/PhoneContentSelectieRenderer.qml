import Kelvaro

ContentSelectieRenderer {
    objectName: "PhoneContentSelectieRenderer"
    deviceClass: "Phone"
    rowHeight: 150
    indent: 20
    arrowWidth: 40
    arrowHeight: 70
}
