import QtQuick
import QtQuick.Layouts
import Kelvaro

// A popup's button: the full width, unless it has a fixed one (in design units) for this class.
CustomButton {
    property int widthPhone: 0
    property int widthPhoneHiRes: 0
    property int widthTablet: 0
    readonly property real fixedWidth: Theme.duByClass(widthPhone, widthPhoneHiRes, widthTablet)

    Layout.fillWidth: fixedWidth === 0
    // Equal wishes give the buttons of a row equal shares.
    Layout.preferredWidth: fixedWidth || 1
}
