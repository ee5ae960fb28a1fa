import QtQuick
import QtQuick.Layouts
import Kelvaro

// A popup's text: the full width, unless it has a fixed one (in design units) for this class.
StyledText {
    property bool title: false
    property bool bold: false
    property bool small: false
    property bool large: false
    property int widthPhone: 0
    property int widthPhoneHiRes: 0
    property int widthTablet: 0
    readonly property real fixedWidth: Theme.duByClass(widthPhone, widthPhoneHiRes, widthTablet)

    styleName: title ? "PopupTitel" : bold ? "PopupLabelBold" : small ? "PopupLabelSmall"
               : large ? "PopupLabelLarge" : "PopupLabel"
    wrapMode: Text.Wrap

    Layout.fillWidth: fixedWidth === 0
    Layout.preferredWidth: fixedWidth || -1
}
