#include "ScreenRegistry.h"

#include "model/DataService.h"
#include "LocalHttpServer.h"
#include "TestEnvironment.h"

#include <QImage>
#include <QPainter>

namespace {

void seedNotes()
{
    const struct {
        const char *title;
        const char *content;
        QDate day;
    } notes[] = {
        {"Boss rush plan", "Stock up on ethers before the third gate. The mirror knight only takes damage from behind, so "
                           "circle left and wait for the shield to drop. Remember the hidden chest behind the waterfall "
                           "on the way back, it holds the last key fragment.",
         QDate(2025, 3, 7)},
        {"", "A note without a title.", QDate(2024, 12, 25)},
        {"Co-op night", "Friday 8 pm: bring the second controller.", QDate(2025, 11, 14)},
        {"Speedrun splits", "Forest 4:12, Caves 9:48, Tower 15:30, Final 21:05", QDate(2025, 1, 1)},
        {"Wishlist", "Exploration game with a cat\nCozy farming sim\nRacing game with split screen", QDate(2025, 6, 30)},
        {"Old thoughts", "This one is sixth and stays off the dashboard.", QDate(2024, 2, 9)},
    };
    for (const auto &seed : notes) {
        auto *note = new Note(QString::fromUtf8(seed.title), QString::fromUtf8(seed.content));
        note->setLastModified({QDateTime(seed.day, QTime(12, 0)), 0});
        DataService::notes()->append(note);
    }
}

QString makePicture(const QString &name, QColor from, QColor to, QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    painter.fillRect(image.rect(), gradient);
    painter.setBrush(QColor(255, 255, 255, 200));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(size.width() / 2.0, size.height() / 2.0), size.width() / 5.0, size.width() / 5.0);
    painter.end();
    const QString path = TestEnvironment::makeFolder(QStringLiteral("screens-") + name) + QStringLiteral("/") + name + QStringLiteral(".png");
    image.save(path);
    return path;
}

void seedDashboard()
{
    seedNotes();
    const QColor colours[][2] = {{QColor(0x3a7bd5), QColor(0x00d2ff)}, {QColor(0xf7971e), QColor(0xffd200)},
                                 {QColor(0x8e2de2), QColor(0x4a00e0)}};
    const char *titles[] = {"Sky Garden", "Ember Road", "Night Signal"};
    for (int i = 0; i < 3; ++i) {
        Game::Fields fields;
        fields.title = QString::fromUtf8(titles[i]);
        fields.console = QStringLiteral("PC");
        fields.imagePath = makePicture(QStringLiteral("cover%1").arg(i), colours[i][0], colours[i][1], QSize(340, 480));
        fields.isCustomImage = true;
        TestEnvironment::games()->append(new Game(fields));
    }
    TestEnvironment::storeLibrary();
    DataService::buddies()->append(new Buddy(makePicture(QStringLiteral("buddy1"), QColor(0xff9a9e), QColor(0xfad0c4), QSize(300, 300))));
    DataService::buddies()->append(new Buddy(makePicture(QStringLiteral("buddy2"), QColor(0x43e97b), QColor(0x38f9d7), QSize(60, 40))));
    DataService::buddies()->append(new Buddy(QStringLiteral("/nowhere/deleted-picture.png")));
}

// Seeds the user and the store, then opens a dock page and lets it settle.
std::function<bool(UiHarness &)> openPage(const QString &dockItem, std::function<bool(UiHarness &)> then = {})
{
    return [dockItem, then](UiHarness &ui) {
        if (!ui.waitUntilReady() || !ui.click(dockItem))
            return false;
        UiHarness::settle(900);
        return !then || then(ui);
    };
}

LocalHttpServer &webServer()
{
    static LocalHttpServer server;
    server.serve("/home", {200,
                           "<html><body style='font-family:sans-serif;margin:40px;color:#222'>"
                           "<h1>Local test page</h1><p>Served on 127.0.0.1 for the screenshot.</p>"
                           "<p><a href='/linked'>A link to another page</a></p></body></html>",
                           "text/html", {}, 0});
    return server;
}

}

QUELO_SCREEN(QStringLiteral("views-notes"), [] {
    DataService::settings()->setUserName(QStringLiteral("Mira"));
    seedNotes();
}, openPage(QStringLiteral("dockItem3")))

QUELO_SCREEN(QStringLiteral("views-notes-dark"), [] {
    DataService::settings()->setUserName(QStringLiteral("Mira"));
    DataService::settings()->setDarkMode(true);
    seedNotes();
}, openPage(QStringLiteral("dockItem3")))

QUELO_SCREEN(QStringLiteral("views-notes-dialog"), [] {
    DataService::settings()->setUserName(QStringLiteral("Mira"));
    seedNotes();
}, openPage(QStringLiteral("dockItem3"), [](UiHarness &ui) {
    const bool opened = ui.click(QStringLiteral("noteCard_0"));
    UiHarness::settle(600);
    return opened;
}))

QUELO_SCREEN(QStringLiteral("views-network"), [] {
    DataService::settings()->setUserName(QStringLiteral("Mira"));
    seedDashboard();
}, openPage(QStringLiteral("dockItem1"), [](UiHarness &ui) {
    // Scroll down to the buddies and hover the first one to show its remove badge.
    QObject *scroller = ui.find(QStringLiteral("networkScroller"));
    QQuickItem *bubble = ui.item(QStringLiteral("buddyBubble_0"));
    if (!scroller || !bubble)
        return false;
    scroller->setProperty("contentY", scroller->property("contentHeight").toReal() - scroller->property("height").toReal());
    UiHarness::settle(300);
    ui.moveTo(ui.centreOf(bubble));
    UiHarness::settle(400);
    return true;
}))

QUELO_SCREEN(QStringLiteral("views-network-empty"), [] {
    DataService::settings()->setUserName(QStringLiteral("Mira"));
}, openPage(QStringLiteral("dockItem1")))

QUELO_SCREEN(QStringLiteral("views-web"), [] {
    DataService::settings()->setUserName(QStringLiteral("Mira"));
    TestEnvironment::writeConfig({{QStringLiteral("webHomeUrl"), webServer().url(QStringLiteral("/home")).toString()}});
}, openPage(QStringLiteral("dockItem2"), [](UiHarness &ui) {
    const bool loaded = UiHarness::waitFor([&ui] {
        return !ui.property(QStringLiteral("mediaBrowserViewState"), "isLoading").toBool();
    }, 15000);
    UiHarness::settle(500);
    return loaded;
}))

QUELO_SCREEN(QStringLiteral("views-web-loading"), [] {
    DataService::settings()->setUserName(QStringLiteral("Mira"));
    webServer().serve("/slow", {200, "<html><body>late</body></html>", "text/html", {}, 8000});
    TestEnvironment::writeConfig({{QStringLiteral("webHomeUrl"), webServer().url(QStringLiteral("/slow")).toString()}});
}, openPage(QStringLiteral("dockItem2")))

QUELO_SCREEN(QStringLiteral("views-notes-dialog-dark"), [] {
    DataService::settings()->setUserName(QStringLiteral("Mira"));
    DataService::settings()->setDarkMode(true);
    seedNotes();
}, openPage(QStringLiteral("dockItem3"), [](UiHarness &ui) {
    const bool opened = ui.click(QStringLiteral("newNoteButton"));
    UiHarness::settle(600);
    return opened;
}))
