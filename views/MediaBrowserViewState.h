#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// The web page's state, made afresh each time the page is shown. The web view itself lives in
// QML; once ready it hands itself over as webViewHandle, and all navigation goes through it
// (its url property, goBack, goForward, reload, canGoBack, canGoForward).
class MediaBrowserViewState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString addressText READ addressText WRITE setAddressText NOTIFY addressTextChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(QUrl homeUrl READ homeUrl CONSTANT)
    Q_PROPERTY(QObject *webViewHandle READ webViewHandle WRITE setWebViewHandle NOTIFY webViewHandleChanged)

public:
    explicit MediaBrowserViewState(QObject *parent = nullptr);

    QString addressText() const { return m_addressText; }
    void setAddressText(const QString &text);
    bool isLoading() const { return m_isLoading; }
    QUrl homeUrl() const { return m_homeUrl; }
    QObject *webViewHandle() const { return m_webView; }
    void setWebViewHandle(QObject *webView);

    // The address a typed text stands for: "https://" in front unless it begins with "http".
    static QString addressFor(const QString &text);

    // Enter in the address field: plays the click, then loads addressFor(text) once the view is ready.
    Q_INVOKABLE void submitUrl(const QString &text);
    // The toolbar buttons. They play no click themselves: their glass buttons already do.
    Q_INVOKABLE void goBack();
    Q_INVOKABLE void goForward();
    Q_INVOKABLE void reload();
    Q_INVOKABLE void goHome();

    // What the web view reports.
    Q_INVOKABLE void setLoading(bool loading);
    Q_INVOKABLE void historyUpdated(const QUrl &url);

signals:
    void addressTextChanged();
    void isLoadingChanged();
    void webViewHandleChanged();

private:
    void load(const QString &text);
    void stepThroughHistory(const char *canStepProperty, const char *stepMethod);

    QUrl m_homeUrl;
    QString m_addressText;
    bool m_isLoading = true;
    QPointer<QObject> m_webView;
};
