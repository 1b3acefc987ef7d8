#include "model/DataService.h"
#include "FixtureHome.h"
#include "LibrarySeed.h"
#include "shell/QueloShellState.h"
#include "TestEnvironment.h"
#include "TestRegistry.h"
#include "UiHarness.h"

#include <QAccessible>
#include <QQuickItem>
#include <QTest>

namespace {
// Items a person presses or types into: pointer areas with the hand cursor, tap handlers, buttons
// and switches, editable text.
bool isInteractive(QQuickItem *item)
{
    if (!item->isVisible() || !item->isEnabled())
        return false;
    if (item->inherits("QQuickMouseArea"))
        return item->cursor().shape() == Qt::PointingHandCursor;
    if (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"))
        return !item->property("readOnly").toBool();
    if (item->inherits("QQuickAbstractButton"))
        return true;
    const QObjectList children = item->children();
    return std::any_of(children.cbegin(), children.cend(),
                       [](QObject *child) { return child->inherits("QQuickTapHandler"); });
}

bool isControlRole(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::EditableText:
    case QAccessible::MenuItem:
    case QAccessible::PageTab:
    case QAccessible::Link:
        return true;
    default:
        return false;
    }
}

// What a screen reader says for the item: the item's own accessible element or the nearest one
// around it (a card's pointer area speaks through the card).
QString spokenName(QQuickItem *item)
{
    for (QQuickItem *at = item; at; at = at->parentItem()) {
        if (QAccessibleInterface *element = QAccessible::queryAccessibleInterface(at))
            return isControlRole(element->role()) ? element->text(QAccessible::Name) : QString();
    }
    return {};
}

void collect(QQuickItem *item, QStringList &unnamed)
{
    if (!item->isVisible())
        return;
    if (isInteractive(item) && spokenName(item).trimmed().isEmpty()) {
        QString where;
        for (QQuickItem *at = item; at && where.isEmpty(); at = at->parentItem())
            where = at->objectName();
        unnamed << QString::fromLatin1(item->metaObject()->className()) + QStringLiteral(" in ") + where;
    }
    for (QQuickItem *child : item->childItems())
        collect(child, unnamed);
}

QStringList unnamedControls(UiHarness &ui)
{
    if (!ui.waitUntilStill())
        return {QStringLiteral("(the window did not come to rest)")};
    QStringList unnamed;
    collect(ui.window()->contentItem(), unnamed);
    return unnamed;
}
}

// Names the unnamed controls when there are any.
#define QVERIFY_NONE_UNNAMED(ui)                                              \
    do {                                                                      \
        const QStringList unnamed = unnamedControls(ui);                      \
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1String("; ")))); \
    } while (false)

// A screen reader can name every control, card and dialog: each interactive item of the real
// window reaches an accessible element with a control's role and a name.
class AccessibleNamesTest : public QObject
{
    Q_OBJECT

    static QueloShellState *shell(UiHarness &ui) { return qobject_cast<QueloShellState *>(ui.find(QStringLiteral("shellState"))); }

private slots:
    void init() { TestEnvironment::freshStore(); }

    void onboardingPages()
    {
        UiHarness ui;
        QVERIFY(ui.waitUntilReady());
        QObject *flow = ui.find(QStringLiteral("onboardingState"));
        for (int page = 0; page <= 3; ++page) {
            QMetaObject::invokeMethod(flow, "go", Q_ARG(int, page));
            QVERIFY_NONE_UNNAMED(ui);
        }
    }

    void libraryScreens()
    {
        LibrarySeed::storeMixedLibrary();
        UiHarness ui;
        QVERIFY(ui.waitUntilReady());
        QVERIFY(UiHarness::waitFor([&ui] { return ui.item(QStringLiteral("gameCard_0")); }));
        QVERIFY_NONE_UNNAMED(ui);

        // A card reads its title and console.
        auto *card = QAccessible::queryAccessibleInterface(ui.item(QStringLiteral("gameCard_0")));
        QVERIFY(card);
        QCOMPARE(card->role(), QAccessible::Button);
        Game *first = TestEnvironment::games()->at(0);
        QCOMPARE(card->text(QAccessible::Name), first->title() + QStringLiteral(", ") + first->console());

        shell(ui)->toggleControlCenter();
        shell(ui)->setSearchOpen(true);
        QVERIFY_NONE_UNNAMED(ui);
        shell(ui)->dismissPopups();

        shell(ui)->openDetails(first);
        QVERIFY_NONE_UNNAMED(ui);
        shell(ui)->closeDetails();

        QVERIFY(ui.click(QStringLiteral("addGameButton")));
        QTRY_VERIFY(ui.property(QStringLiteral("addGameDialog"), "opened").toBool());
        QVERIFY_NONE_UNNAMED(ui);
        QVERIFY(ui.click(QStringLiteral("modeEmulation")));
        QVERIFY_NONE_UNNAMED(ui);
        auto *dialog = QAccessible::queryAccessibleInterface(ui.item(QStringLiteral("addGameDialogPanel")));
        QVERIFY(dialog);
        QCOMPARE(dialog->text(QAccessible::Name), QStringLiteral("Add Game to Sanctuary"));
        QTest::keyClick(ui.window(), Qt::Key_Escape);
        QTRY_VERIFY(!ui.property(QStringLiteral("addGameDialog"), "visible").toBool());

        shell(ui)->setViewMode(ViewMode::list);
        QVERIFY(UiHarness::waitFor([&ui] { return ui.item(QStringLiteral("folder_PC")); }));
        QVERIFY(ui.click(QStringLiteral("folderHeader_PC")));
        QVERIFY_NONE_UNNAMED(ui);

        shell(ui)->setViewMode(ViewMode::carousel);
        QVERIFY(UiHarness::waitFor([&ui] { return ui.item(QStringLiteral("carouselCard_All")); }));
        QVERIFY_NONE_UNNAMED(ui);
        QVERIFY(ui.click(QStringLiteral("carouselCard_All")));
        QVERIFY(UiHarness::waitFor([&ui] { return ui.item(QStringLiteral("expandedGameCard_0")); }));
        QVERIFY_NONE_UNNAMED(ui);
    }

    void notesPage()
    {
        LibrarySeed::storeMixedLibrary();
        UiHarness ui;
        QVERIFY(ui.waitUntilReady());
        shell(ui)->switchTab(3);
        QVERIFY(UiHarness::waitFor([&ui] { return ui.item(QStringLiteral("newNoteButton")); }));
        QVERIFY_NONE_UNNAMED(ui);
        QVERIFY(ui.click(QStringLiteral("newNoteButton")));
        QVERIFY(UiHarness::waitFor([&ui] { return ui.item(QStringLiteral("noteTitleField")); }));
        QVERIFY_NONE_UNNAMED(ui);
    }

    void networkAndWebPages()
    {
        LibrarySeed::storeMixedLibrary();
        UiHarness ui;
        QVERIFY(ui.waitUntilReady());
        shell(ui)->switchTab(1);
        QVERIFY(UiHarness::waitFor([&ui] { return ui.item(QStringLiteral("networkView")); }));
        QVERIFY_NONE_UNNAMED(ui);
        shell(ui)->switchTab(2);
        QVERIFY(UiHarness::waitFor([&ui] { return ui.item(QStringLiteral("addressField")); }));
        QVERIFY_NONE_UNNAMED(ui);
    }

    // The theme studio, its colour picker and the theme code's import.
    void themeStudio()
    {
        LibrarySeed::storeMixedLibrary();
        UiHarness ui;
        QVERIFY(ui.waitUntilReady());
        QVERIFY(ui.waitUntilShown(QStringLiteral("themeSelectorChip")));
        QVERIFY(ui.click(QStringLiteral("themeSelectorChip")));
        QTRY_VERIFY(ui.property(QStringLiteral("themeMenu"), "opened").toBool());
        QVERIFY(ui.click(QStringLiteral("themeMenuStudioEntry")));
        QTRY_VERIFY(ui.property(QStringLiteral("themeStudio"), "opened").toBool());
        QVERIFY_NONE_UNNAMED(ui);
        for (const QString &dialog : {QStringLiteral("pickColorDialog"), QStringLiteral("importThemeDialog")}) {
            QVERIFY(ui.click(dialog == QLatin1String("pickColorDialog") ? QStringLiteral("swatch0") : QStringLiteral("importCodeButton")));
            QTRY_VERIFY(ui.property(dialog, "opened").toBool());
            QVERIFY_NONE_UNNAMED(ui);
            QTest::keyClick(ui.window(), Qt::Key_Escape);
            QTRY_VERIFY(!ui.property(dialog, "visible").toBool());
        }
    }

    // The import dialog's stages: the sources, the ROM folder's step, the games found.
    void importDialog()
    {
        FixtureHome home(QStringLiteral("names"));
        home.addSteamGame(QStringLiteral("620"), QStringLiteral("Lantern Fall"), QStringLiteral("Lantern Fall"));
        DataService::settings()->setUserName(QStringLiteral("Mira"));
        UiHarness ui;
        QVERIFY(ui.waitUntilReady());
        QVERIFY(ui.waitUntilShown(QStringLiteral("importGamesButton")));
        QVERIFY(ui.click(QStringLiteral("importGamesButton")));
        QTRY_VERIFY(ui.property(QStringLiteral("importDialog"), "opened").toBool());
        QVERIFY_NONE_UNNAMED(ui);
        QObject *importer = ui.find(QStringLiteral("importState"));
        QMetaObject::invokeMethod(importer, "chooseSource", Q_ARG(QString, QStringLiteral("ROM Folder")));
        QTRY_VERIFY(ui.item(QStringLiteral("importConsoleField"))->isVisible());
        QVERIFY_NONE_UNNAMED(ui);
        QMetaObject::invokeMethod(importer, "back");
        QMetaObject::invokeMethod(importer, "chooseSource", Q_ARG(QString, QStringLiteral("Steam")));
        QTRY_VERIFY(ui.item(QStringLiteral("importRow_0")) && ui.item(QStringLiteral("importRow_0"))->isVisible());
        QVERIFY_NONE_UNNAMED(ui);
        auto *row = QAccessible::queryAccessibleInterface(ui.item(QStringLiteral("importRow_0")));
        QVERIFY(row);
        QCOMPARE(row->text(QAccessible::Name), QStringLiteral("Lantern Fall"));
    }
};

QUELO_TEST(AccessibleNamesTest)
#include "AccessibleNamesTest.moc"
