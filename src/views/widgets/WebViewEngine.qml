import QtQuick
import QtWebView

// The platform's web view, which WebView makes when it is first needed.
WebView {
    property string page

    onPageChanged: loadHtml(page)
}
