import QtQuick
import QtWebEngine
import Quelo.Views

// The embedded web view of the web page. It reports to the page's state and takes its orders
// from it. Loaded by URL so the browser engine's QML types are only brought in when the page is
// first shown.
WebEngineView {
    id: webView
    objectName: "webView"
    required property MediaBrowserViewState browser

    url: browser.homeUrl
    Component.onCompleted: browser.webViewHandle = webView
    onLoadingChanged: loadingInfo => browser.setLoading(loadingInfo.status === WebEngineView.LoadStartedStatus)
    onUrlChanged: browser.historyUpdated(url)
}
