#include "views/MediaBrowserViewState.h"

#include "platform/Config.h"
#include "platform/QueloAudio.h"

#include <QVariant>

MediaBrowserViewState::MediaBrowserViewState(QObject *parent)
    : QObject(parent), m_homeUrl(Config::webHomeUrl()), m_addressText(m_homeUrl.toString())
{
}

void MediaBrowserViewState::setAddressText(const QString &text)
{
    if (text == m_addressText)
        return;
    m_addressText = text;
    emit addressTextChanged();
}

void MediaBrowserViewState::setWebViewHandle(QObject *webView)
{
    if (webView == m_webView)
        return;
    m_webView = webView;
    emit webViewHandleChanged();
}

QString MediaBrowserViewState::addressFor(const QString &text)
{
    return text.startsWith(QLatin1String("http")) ? text : QStringLiteral("https://") + text;
}

void MediaBrowserViewState::submitUrl(const QString &text)
{
    QueloAudio::playClick();
    load(text);
}

void MediaBrowserViewState::goHome()
{
    load(m_homeUrl.toString());
}

void MediaBrowserViewState::load(const QString &text)
{
    if (m_webView)
        m_webView->setProperty("url", QUrl(addressFor(text)));
}

void MediaBrowserViewState::stepThroughHistory(const char *canStepProperty, const char *stepMethod)
{
    if (m_webView && m_webView->property(canStepProperty).toBool())
        QMetaObject::invokeMethod(m_webView, stepMethod);
}

void MediaBrowserViewState::goBack()
{
    stepThroughHistory("canGoBack", "goBack");
}

void MediaBrowserViewState::goForward()
{
    stepThroughHistory("canGoForward", "goForward");
}

void MediaBrowserViewState::reload()
{
    if (m_webView)
        QMetaObject::invokeMethod(m_webView, "reload");
}

void MediaBrowserViewState::setLoading(bool loading)
{
    if (loading == m_isLoading)
        return;
    m_isLoading = loading;
    emit isLoadingChanged();
}

void MediaBrowserViewState::historyUpdated(const QUrl &url)
{
    if (url.isEmpty())
        return;
    setAddressText(url.toString());
}
