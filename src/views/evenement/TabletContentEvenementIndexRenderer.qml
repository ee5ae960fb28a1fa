import Kelvaro

ContentSelectieRenderer {
    objectName: "TabletContentEvenementIndexRenderer"
    subtitel: ""
    deviceClass: "Tablet"
    rowHeight: 300
    indent: 30
    arrowWidth: 50
    arrowHeight: 80
}
