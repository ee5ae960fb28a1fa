import Kelvaro

ContentSelectieRenderer {
    objectName: "PhoneContentEvenementIndexRenderer"
    subtitel: ""
    deviceClass: "Phone"
    rowHeight: 150
    indent: 20
    arrowWidth: 40
    arrowHeight: 70
}
