import QtQuick
import Kelvaro

Rectangle {
    border.color: Theme.dune
    color: Theme.card
    radius: Theme.radius
}
