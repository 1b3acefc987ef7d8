#include "model/DataService.h"
#include "LocalHttpServer.h"
#include "platform/QueloAudio.h"
#include "TestEnvironment.h"
#include "TestRegistry.h"
#include "UiHarness.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTest>
#include <memory>

namespace {
QString parentOf(const QString &pid)
{
    QFile stat(QStringLiteral("/proc/") + pid + QStringLiteral("/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray text = stat.readAll();
    return QString::fromLatin1(text.mid(text.lastIndexOf(')') + 2).split(' ').value(1));
}

// Pages are rendered in processes forked from the engine's zygote, which this process starts;
// they keep the zygote's command line. Linux: read from /proc.
int ownRendererProcesses()
{
    const QString self = QString::number(QCoreApplication::applicationPid());
    int count = 0;
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile cmdline(QStringLiteral("/proc/") + pid + QStringLiteral("/cmdline"));
        if (cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().contains("QtWebEngineProcess")
            && parentOf(parentOf(pid)) == self)
            ++count;
    }
    return count;
}
}

// The web page in the real window, with the real web view, against pages served on 127.0.0.1.
class MediaBrowserPageTest : public QObject
{
    Q_OBJECT

    LocalHttpServer server;
    std::unique_ptr<UiHarness> ui;

    QObject *webView() const { return ui->find(QStringLiteral("webView")); }
    QUrl viewUrl() const { return webView()->property("url").toUrl(); }
    QString addressField() const { return ui->property(QStringLiteral("addressField"), "text").toString(); }
    bool isLoading() const { return ui->property(QStringLiteral("mediaBrowserViewState"), "isLoading").toBool(); }
    int requestsFor(const QString &path) const { return int(server.targets().count(path.toUtf8())); }
    QString hostAndPort() const { return QString::fromLatin1(server.origin().mid(int(qstrlen("http://")))); }

    void serveHome(int delayMs)
    {
        server.serve("/home", {200,
                               "<html><body style='margin:0'><a href='/linked' style='display:block;height:100vh;"
                               "font:40px sans-serif'>Home page: the whole page is a link</a></body></html>",
                               "text/html", {}, delayMs});
    }

    // Leaves the web page if it is shown, and waits until it and its web view are gone.
    bool leaveWebPage()
    {
        QPointer<QObject> page = ui->find(QStringLiteral("mediaBrowserView"));
        if (!page)
            return true;
        return ui->click(QStringLiteral("dockItem3")) && UiHarness::waitFor([&] { return page.isNull(); });
    }

    // Shows a fresh web page and waits until its first page has loaded.
    bool openWebPage()
    {
        return leaveWebPage() && ui->click(QStringLiteral("dockItem2"))
            && UiHarness::waitFor([this] { return webView() != nullptr; })
            && UiHarness::waitFor([this] { return !isLoading(); }, 15000);
    }

    bool waitForViewAt(const QUrl &url)
    {
        return UiHarness::waitFor([&] { return viewUrl() == url && !isLoading(); }, 10000);
    }

    void typeAddress(const QString &text)
    {
        QVERIFY(ui->click(QStringLiteral("addressField")));
        QTest::keyClick(ui->window(), Qt::Key_A, Qt::ControlModifier);
        ui->type(text);
        ui->key(Qt::Key_Return);
    }

    void followTheLink()
    {
        // A real click: a link followed from script is not recorded as a step back.
        ui->clickAt(ui->centreOf(ui->item(QStringLiteral("webView"))));
        QVERIFY(waitForViewAt(server.url(QStringLiteral("/linked"))));
    }

private slots:
    void initTestCase()
    {
        serveHome(0);
        server.serve("/linked", {200, "<html><body><h1>Linked page</h1></body></html>", "text/html", {}, 0});
        TestEnvironment::writeConfig({{QStringLiteral("webHomeUrl"), server.url(QStringLiteral("/home")).toString()}});
        DataService::settings()->setUserName(QStringLiteral("Tester"));
        ui = std::make_unique<UiHarness>();
        QVERIFY(ui->waitUntilReady());
    }

    void cleanupTestCase()
    {
        ui.reset();
    }

    void homeLoadsUnderTheLoadingCover()
    {
        QVERIFY(leaveWebPage());
        serveHome(1500);
        const int before = requestsFor(QStringLiteral("/home"));
        QVERIFY(ui->click(QStringLiteral("dockItem2")));
        // The server holds its answer for a while: the cover stays up meanwhile.
        QVERIFY(UiHarness::waitFor([&] { return requestsFor(QStringLiteral("/home")) > before; }, 10000));
        QVERIFY(ui->item(QStringLiteral("loadingCover"))->isVisible());
        QCOMPARE(addressField(), server.url(QStringLiteral("/home")).toString());

        QVERIFY(waitForViewAt(server.url(QStringLiteral("/home"))));
        QVERIFY(!ui->item(QStringLiteral("loadingCover"))->isVisible());
        serveHome(0);
    }

    void typedAddressLoads_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("loaded");
        QTest::addColumn<int>("newRequests");
        const QString host = hostAndPort();
        QTest::newRow("http address, unchanged") << "http://" + host + "/linked" << "http://" + host + "/linked" << 1;
        QTest::newRow("bare host gets https") << host + "/linked" << "https://" + host + "/linked" << 0;
    }
    void typedAddressLoads()
    {
        QFETCH(QString, typed);
        QFETCH(QString, loaded);
        QFETCH(int, newRequests);
        QVERIFY(openWebPage());
        const int before = requestsFor(QStringLiteral("/linked"));
        QueloAudio::resetCounts();
        typeAddress(typed);
        QVERIFY(UiHarness::waitFor([&] { return viewUrl() == QUrl(loaded); }));
        QVERIFY(UiHarness::waitFor([&] { return addressField() == loaded; }));
        QVERIFY(UiHarness::waitFor([&] { return requestsFor(QStringLiteral("/linked")) == before + newRequests; }));
        QCOMPARE(QueloAudio::count(QueloAudio::Cue::click), 1);
    }

    // The scheme is recognised only in lower case: "HTTP://" gets "https://" in front and never
    // reaches the server.
    void schemeInCapitalsIsNotRecognised()
    {
        QVERIFY(openWebPage());
        const int before = requestsFor(QStringLiteral("/linked"));
        typeAddress(QStringLiteral("HTTP://") + hostAndPort() + QStringLiteral("/linked"));
        QVERIFY(UiHarness::waitFor([&] { return viewUrl().scheme() == QLatin1String("https"); }));
        QTest::qWait(300);
        QCOMPARE(requestsFor(QStringLiteral("/linked")), before);
    }

    void backAndForwardFollowTheHistory()
    {
        QVERIFY(openWebPage());
        const QUrl home = server.url(QStringLiteral("/home"));
        const QUrl linked = server.url(QStringLiteral("/linked"));
        QueloAudio::resetCounts();
        QVERIFY(ui->click(QStringLiteral("browserBackButton")));
        QTest::qWait(300);
        QCOMPARE(viewUrl(), home);
        QCOMPARE(QueloAudio::count(QueloAudio::Cue::click), 1);

        followTheLink();
        QCOMPARE(addressField(), linked.toString());
        QVERIFY(ui->click(QStringLiteral("browserBackButton")));
        QVERIFY(waitForViewAt(home));
        QCOMPARE(addressField(), home.toString());
        QVERIFY(ui->click(QStringLiteral("browserForwardButton")));
        QVERIFY(waitForViewAt(linked));
        QCOMPARE(addressField(), linked.toString());
    }

    void reloadAndHome()
    {
        QVERIFY(openWebPage());
        followTheLink();
        const int before = requestsFor(QStringLiteral("/linked"));
        QVERIFY(ui->click(QStringLiteral("browserReloadButton")));
        QVERIFY(UiHarness::waitFor([&] { return requestsFor(QStringLiteral("/linked")) == before + 1; }));

        QueloAudio::resetCounts();
        QVERIFY(ui->click(QStringLiteral("browserHomeButton")));
        QVERIFY(waitForViewAt(server.url(QStringLiteral("/home"))));
        QCOMPARE(QueloAudio::count(QueloAudio::Cue::click), 1);  // one press, one click
    }

    // The engine renders only while the page is shown: leaving it ends the renderer process.
    void leavingReleasesTheRenderer()
    {
        QVERIFY(openWebPage());
        QVERIFY(UiHarness::waitFor([] { return ownRendererProcesses() > 0; }));
        QVERIFY(leaveWebPage());
        QVERIFY(UiHarness::waitFor([] { return ownRendererProcesses() == 0; }, 10000));
    }

    void returningStartsAfreshAtHome()
    {
        QVERIFY(openWebPage());
        QPointer<QObject> firstView = webView();
        followTheLink();
        QVERIFY(ui->click(QStringLiteral("addressField")));
        ui->type(QStringLiteral("unsent"));
        QVERIFY(openWebPage());
        QVERIFY(firstView.isNull());
        QCOMPARE(viewUrl(), server.url(QStringLiteral("/home")));
        QCOMPARE(addressField(), server.url(QStringLiteral("/home")).toString());
        QCOMPARE(webView()->property("canGoBack").toBool(), false);
    }
};

QUELO_TEST(MediaBrowserPageTest)
#include "MediaBrowserPageTest.moc"
