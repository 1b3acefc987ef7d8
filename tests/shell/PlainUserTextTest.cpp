#include "model/DataService.h"
#include "FakeFileDialogs.h"
#include "LocalHttpServer.h"
#include "shell/QueloShellState.h"
#include "model/QueloTheme.h"
#include "TestEnvironment.h"
#include "TestRegistry.h"
#include "UiHarness.h"

#include <QImage>
#include <QQmlComponent>
#include <QQuickItem>
#include <QTest>
#include <algorithm>
#include <memory>

// Text the user typed (a game's title and console, the user's name, a note, a theme's name, a
// picked file's name) is shown exactly as typed on every screen: markup in it is neither
// rendered nor followed, so an image tag makes no request.
namespace {
struct ShownText {
    QString text;
    bool plain = false;
    bool shown = false;
};

// Every text item in the window, popups included.
void collectTexts(QQuickItem *item, qreal opacity, QList<ShownText> &texts)
{
    opacity *= item->opacity();
    const bool shown = item->isVisible() && opacity > 0;
    if (item->inherits("QQuickText") || item->inherits("QQuickTextEdit")) {
        // Qt::PlainText is 0 for Text and TextEdit alike.
        texts << ShownText{item->property("text").toString(), item->property("textFormat").toInt() == 0, shown};
    } else if (item->inherits("QQuickTextInput")) {
        texts << ShownText{item->property("text").toString(), true, shown};  // never rich
    }
    for (QQuickItem *child : item->childItems())
        collectTexts(child, opacity, texts);
}

QString makePicture()
{
    const QString path = TestEnvironment::makeFolder(QStringLiteral("pictures")) + QStringLiteral("/cover.png");
    QImage image(34, 48, QImage::Format_ARGB32);
    image.fill(Qt::darkCyan);
    image.save(path);
    return path;
}

// What the store was seeded with: two games of the same title, and what the user typed by key
// (title, console, name, note title, note text, theme, file).
struct Seeded {
    Game *game = nullptr;       // on one of the program's consoles
    Game *strayGame = nullptr;  // on a console the user typed
    QMap<QString, QString> typed;
};

using Arrange = std::function<bool(UiHarness &, const Seeded &)>;

struct Screen {
    const char *name;
    bool userNamed;  // false: the program starts in its onboarding
    Arrange arrange;
    QStringList shows;  // keys of the typed texts that must be on screen
};

QueloShellState *shellOf(UiHarness &ui)
{
    return qobject_cast<QueloShellState *>(ui.find(QStringLiteral("shellState")));
}

bool setViewMode(UiHarness &ui, ViewMode mode)
{
    shellOf(ui)->setViewMode(mode);
    return ui.waitUntilStill();
}

bool carouselOnConsole(UiHarness &ui, const Seeded &seeded)
{
    setViewMode(ui, ViewMode::carousel);
    QObject *carousel = ui.find(QStringLiteral("consoleCarousel"));
    QObject *state = ui.find(QStringLiteral("libraryViewState"));
    if (!carousel || !state)
        return false;
    carousel->setProperty("currentIndex", state->property("platforms").toStringList().indexOf(seeded.game->console()));
    return ui.waitUntilStill();
}

bool openDetails(UiHarness &ui, const Seeded &seeded)
{
    shellOf(ui)->openDetails(seeded.strayGame);
    return ui.waitUntilShown(QStringLiteral("detailPanel"));
}

// Types the name on the onboarding's name page and goes on to its last page.
bool finishOnboardingPages(UiHarness &ui, const Seeded &seeded)
{
    if (!ui.click(QStringLiteral("getStartedButton")) || !ui.waitUntilShown(QStringLiteral("onboardingNameField")))
        return false;
    ui.item(QStringLiteral("onboardingNameField"))->setProperty("text", seeded.typed.value(QStringLiteral("name")));
    if (!ui.click(QStringLiteral("nameContinueButton")) || !ui.waitUntilShown(QStringLiteral("pictureSkipButton")))
        return false;
    if (!ui.click(QStringLiteral("pictureSkipButton")))
        return false;
    return ui.waitUntilShown(QStringLiteral("finishGreeting"));
}

bool openDockPage(UiHarness &ui, int index)
{
    return ui.click(QStringLiteral("dockItem%1").arg(index)) && ui.waitUntilStill();
}

// Whether one of the objects of that name (a dialog may be made in several places) is showing.
bool anyShown(UiHarness &ui, const QString &objectName)
{
    const QList<QObject *> found = ui.window()->findChildren<QObject *>(objectName);
    return std::any_of(found.begin(), found.end(), [](QObject *object) { return object->property("visible").toBool(); });
}

bool openThemeMenu(UiHarness &ui)
{
    return ui.click(QStringLiteral("themeSelectorChip")) && ui.waitUntilShown(QStringLiteral("themeMenu"));
}

const QList<Screen> &screens()
{
    static const QList<Screen> all = {
        {"onboarding greeting", false, finishOnboardingPages, {"name"}},
        {"welcome in the status pill", false, [](UiHarness &ui, const Seeded &seeded) {
             if (!finishOnboardingPages(ui, seeded) || !ui.click(QStringLiteral("enterQueloButton")))
                 return false;
             return ui.waitUntilShown(QStringLiteral("cloudDock"));
         }, {"name"}},
        {"library grid", true, [](UiHarness &ui, const Seeded &) { return setViewMode(ui, ViewMode::grid); }, {"title"}},
        {"library list, folder opened", true, [](UiHarness &ui, const Seeded &) {
             return setViewMode(ui, ViewMode::list) && ui.click(QStringLiteral("folderHeader_All")) && ui.waitUntilStill();
         }, {"title"}},
        {"opened console", true, [](UiHarness &ui, const Seeded &seeded) {
             if (!carouselOnConsole(ui, seeded) || !ui.click(QStringLiteral("carouselCard_") + seeded.game->console()))
                 return false;
             return ui.waitUntilShown(QStringLiteral("expanded_carousel_") + seeded.game->console());
         }, {"title"}},
        {"game details and status pill", true, openDetails, {"title", "console"}},
        {"game settings", true, [](UiHarness &ui, const Seeded &seeded) {
             if (!openDetails(ui, seeded) || !ui.click(QStringLiteral("detailSettingsButton")))
                 return false;
             return ui.waitUntilShown(QStringLiteral("gameSettingsDialog"));
         }, {"title"}},
        {"cover picker heading", true, [](UiHarness &ui, const Seeded &seeded) {
             if (!openDetails(ui, seeded) || !ui.click(QStringLiteral("detailSettingsButton"))
                 || !ui.waitUntilShown(QStringLiteral("gameSettingsFindCover")))
                 return false;
             return ui.click(QStringLiteral("gameSettingsFindCover"))
                    && UiHarness::waitFor([&ui] { return anyShown(ui, QStringLiteral("coverPicker")); }) && ui.waitUntilStill();
         }, {"title"}},
        {"remove question", true, [](UiHarness &ui, const Seeded &seeded) {
             shellOf(ui)->confirmRemoveGame(seeded.game);
             return ui.waitUntilShown(QStringLiteral("removeGameQuestion"));
         }, {"title"}},
        {"now playing", true, [](UiHarness &ui, const Seeded &seeded) {
             shellOf(ui)->launchGame(seeded.game);
             return ui.waitUntilShown(QStringLiteral("nowPlayingCurtain"));
         }, {"title"}},
        {"add game, file picked", true, [](UiHarness &ui, const Seeded &) {
             ScopedDouble<FakeFileDialogs, FileDialogs> dialogs;
             dialogs.fake.answers << FakeFileDialogs::Prepared{QStringLiteral("/games/<b>Boss.exe"), {}};
             if (!ui.click(QStringLiteral("addGameButton")) || !ui.waitUntilShown(QStringLiteral("addGameExecutableButton")))
                 return false;
             return ui.click(QStringLiteral("addGameExecutableButton")) && ui.waitUntilStill();
         }, {"file"}},
        {"control centre", true, [](UiHarness &ui, const Seeded &) {
             return ui.click(QStringLiteral("profileAvatar")) && ui.waitUntilShown(QStringLiteral("controlCenter"));
         }, {"name"}},
        {"edit profile", true, [](UiHarness &ui, const Seeded &) {
             if (!ui.click(QStringLiteral("profileAvatar")) || !ui.waitUntilShown(QStringLiteral("profileRow")))
                 return false;
             return ui.click(QStringLiteral("profileRow")) && ui.waitUntilShown(QStringLiteral("editProfileDialog"));
         }, {"name"}},
        {"notes page", true, [](UiHarness &ui, const Seeded &) { return openDockPage(ui, 3); }, {"note title", "note text"}},
        {"note dialog", true, [](UiHarness &ui, const Seeded &) {
             if (!openDockPage(ui, 3) || !ui.click(QStringLiteral("noteCard_0")))
                 return false;
             return ui.waitUntilShown(QStringLiteral("noteDialog"));
         }, {"note title", "note text"}},
        {"network page", true, [](UiHarness &ui, const Seeded &) { return openDockPage(ui, 1); }, {"title", "note title", "note text"}},
        {"theme menu", true, [](UiHarness &ui, const Seeded &) { return openThemeMenu(ui); }, {"theme"}},
        {"theme studio", true, [](UiHarness &ui, const Seeded &) {
             if (!openThemeMenu(ui) || !ui.click(QStringLiteral("themeMenuStudioEntry")))
                 return false;
             return ui.waitUntilShown(QStringLiteral("themeStudio"));
         }, {"theme"}},
    };
    return all;
}
}

class PlainUserTextTest : public QObject
{
    Q_OBJECT

    LocalHttpServer server;

    // Markup that would show bold and fetch a picture from the test server if it were rendered.
    QString hostile(const QString &word, const QString &picture) const
    {
        return QStringLiteral("<b>%1</b><img src=\"%2\">").arg(word, server.url(QLatin1Char('/') + picture).toString());
    }

    Seeded seed(bool userNamed) const
    {
        Seeded seeded;
        seeded.typed = {{QStringLiteral("title"), hostile(QStringLiteral("Boss"), QStringLiteral("title.png"))},
                        {QStringLiteral("console"), hostile(QStringLiteral("Box"), QStringLiteral("console.png"))},
                        {QStringLiteral("name"), hostile(QStringLiteral("Mira"), QStringLiteral("name.png"))},
                        {QStringLiteral("note title"), hostile(QStringLiteral("Plan"), QStringLiteral("note-title.png"))},
                        {QStringLiteral("note text"), hostile(QStringLiteral("Gate"), QStringLiteral("note-text.png"))},
                        {QStringLiteral("theme"), hostile(QStringLiteral("Dusk"), QStringLiteral("theme.png"))},
                        // A file name holds no "/": no closing tag, no address.
                        {QStringLiteral("file"), QStringLiteral("<b>Boss.exe")}};
        Game::Fields fields;
        fields.title = seeded.typed.value(QStringLiteral("title"));
        fields.console = QStringLiteral("PlayStation 2");
        fields.description = hostile(QStringLiteral("About"), QStringLiteral("description.png"));
        fields.tags = {hostile(QStringLiteral("Tag"), QStringLiteral("tag.png"))};
        fields.imagePath = makePicture();
        fields.isCustomImage = true;
        // Played as `sleep 3`: a program and its one argument.
        fields.executablePath = QStringLiteral("/bin/sleep");
        fields.arguments = QStringLiteral("3");
        seeded.game = new Game(fields);
        TestEnvironment::games()->append(seeded.game);
        fields.console = seeded.typed.value(QStringLiteral("console"));
        seeded.strayGame = new Game(fields);
        TestEnvironment::games()->append(seeded.strayGame);
        TestEnvironment::storeLibrary();
        DataService::notes()->append(new Note(seeded.typed.value(QStringLiteral("note title")),
                                              seeded.typed.value(QStringLiteral("note text"))));
        DataService::themes()->append(new QueloTheme({seeded.typed.value(QStringLiteral("theme")), 0xFF06141B, 0xFF00C2A8,
                                                      0xFF3D5AFE, 0xFF11252E, 0xFFE6FFFA, 0xFF00E0B8,
                                                      {0xFF00C2A8, 0xFF00E0B8, 0xFF3D5AFE, 0xFF00C2A8}, true, false}));
        if (userNamed)
            DataService::settings()->setUserName(seeded.typed.value(QStringLiteral("name")));
        return seeded;
    }

private slots:
    void init() { TestEnvironment::freshStore(); }

    void shownAsTyped_data()
    {
        QTest::addColumn<int>("screen");
        for (int i = 0; i < screens().size(); ++i)
            QTest::newRow(screens().at(i).name) << i;
    }
    void shownAsTyped()
    {
        QFETCH(int, screen);
        const Screen &under = screens().at(screen);
        const Seeded seeded = seed(under.userNamed);
        UiHarness ui;
        QVERIFY(ui.waitUntilReady());
        QVERIFY(ui.waitUntilStill());
        QVERIFY2(under.arrange(ui, seeded), "the screen could not be reached");
        QVERIFY(ui.waitUntilStill());

        QList<ShownText> texts;
        collectTexts(ui.window()->contentItem(), 1, texts);
        for (const QString &key : under.shows) {
            const QString wanted = seeded.typed.value(key);
            const bool onScreen = std::any_of(texts.begin(), texts.end(), [&](const ShownText &text) {
                return text.shown && text.text.contains(wanted);
            });
            QVERIFY2(onScreen, qPrintable(key + QStringLiteral(" is not on screen as typed")));
        }
        for (const ShownText &text : texts) {
            if (text.text.contains(QStringLiteral("<b>")))
                QVERIFY2(text.plain, qPrintable(QStringLiteral("drawn as markup: ") + text.text));
        }
        // A picture in markup drawn on purpose, after everything on screen, from a file: once it is
        // in (the text grows to hold it), a picture asked by markup drawn before it would have been
        // asked as well.
        QQmlComponent control(&ui.engine());
        control.setData("import QtQuick\nText { textFormat: Text.RichText }", QUrl());
        std::unique_ptr<QObject> rich(control.create());
        QVERIFY(rich);
        qobject_cast<QQuickItem *>(rich.get())->setParentItem(ui.window()->contentItem());
        rich->setProperty("text", QStringLiteral("<img src=\"%1\">").arg(QUrl::fromLocalFile(makePicture()).toString()));
        QTRY_VERIFY(rich->property("contentHeight").toReal() >= 48);
        QVERIFY2(server.requests().isEmpty(), server.requests().isEmpty() ? "" : server.targets().first().constData());
    }
};

QUELO_TEST(PlainUserTextTest)
#include "PlainUserTextTest.moc"
