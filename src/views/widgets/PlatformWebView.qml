import QtQuick
import QtWebView

// The platform's web view. Only WebView loads this file, at its first page, so that the browser
// engine starts only when it is needed.
WebView {
    id: root

    property url page
    property string html

    function show() {
        // Pages come from the app or the web: none has a file origin.
        if (html !== "")
            loadHtml(html, "about:blank")
        else if (String(page) !== "")
            url = page
    }

    objectName: "platformWebView"

    onHtmlChanged: show()
    onPageChanged: show()
    Component.onCompleted: show()
}
