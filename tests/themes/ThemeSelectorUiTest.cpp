/*
 * Drives the theme selector through the real interface: the chip that opens the menu, the entries
 * in it, and the sound, label and current theme that follow a choice. Each test gets a fresh store
 * with four custom themes, two for each mode, and then its own harness. Menu positions count the
 * five built-in themes of the current mode first, so custom themes start at entry 5.
 */
#include "platform/QueloAudio.h"
#include "TestEnvironment.h"
#include "TestRegistry.h"
#include "ThemeUi.h"

#include <QFontMetricsF>
#include <QTest>

using namespace ThemeUi;

class ThemeSelectorUiTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The reset comes first, or it would wipe the themes that seed() adds.
        TestEnvironment::freshStore();
        seed();
    }

    void menuOffersCurrentModeWithOneCurrentEntry_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("light") << false << QStringList{"Daydream", "Pastel Pop", "Matcha Retreat", "Sakura Spring",
                                                       "Famicom", "Peach", "Mint"};
        QTest::newRow("dark") << true << QStringList{"Deep Sleep", "Caf\u00E9 Leblanc", "Arcade Pop", "Neo Tokyo",
                                                     "Spirit Woods", "Lagoon", "Ember"};
    }
    void menuOffersCurrentModeWithOneCurrentEntry()
    {
        QFETCH(bool, dark);
        QFETCH(QStringList, names);
        // Set before the harness is created, so that the interface starts in this mode.
        DataService::settings()->setDarkMode(dark);
        UiHarness ui;
        QVERIFY(openMenu(ui));

        // Counted over all entries, so that neither a missing mark nor a second one goes
        // unnoticed.
        int bold = 0;
        int checks = 0;
        for (int i = 0; i < names.size(); ++i) {
            QQuickItem *entry = ui.item(QStringLiteral("themeMenuEntry%1").arg(i));
            QVERIFY2(entry && entry->isVisible(), qPrintable(names.at(i)));
            QQuickItem *name = child(entry, "themeMenuName");
            QCOMPARE(name->property("text").toString(), names.at(i));
            bold += name->property("font").value<QFont>().bold() ? 1 : 0;
            checks += child(entry, "themeMenuCheck")->isVisible() ? 1 : 0;
            QCOMPARE(child(entry, "themeMenuCustomMark")->isVisible(), i >= 5);
        }
        QCOMPARE(bold, 1);
        QCOMPARE(checks, 1);
        QVERIFY(child(ui.item(QStringLiteral("themeMenuEntry0")), "themeMenuName")->property("font").value<QFont>().bold());
        // No entry follows the last expected name, which shows that the other mode's custom themes
        // are left out.
        QVERIFY(!ui.item(QStringLiteral("themeMenuEntry%1").arg(names.size())));
        QQuickItem *studioEntry = ui.item(QStringLiteral("themeMenuStudioEntry"));
        QVERIFY(studioEntry && studioEntry->isVisible());
        QVERIFY(studioEntry->y() > ui.item(QStringLiteral("themeMenuEntry%1").arg(names.size() - 1))->y());
    }

    void choosingAnEntryMakesItCurrent()
    {
        UiHarness ui;
        QVERIFY(openMenu(ui));
        // Reset once the menu is open, so the click that opened it is not counted.
        QueloAudio::resetCounts();
        QVERIFY(ui.click(QStringLiteral("themeMenuEntry6")));
        QVERIFY(waitOpen(ui, QStringLiteral("themeMenu"), false));
        QCOMPARE(currentTheme(ui)->name(), QStringLiteral("Mint"));
        QCOMPARE(QueloAudio::count(QueloAudio::Cue::click), 1);
        // The chip's label may follow a moment after the theme itself, hence the retrying
        // comparison.
        QTRY_COMPARE(ui.property(QStringLiteral("themeSelectorName"), "text").toString(), QStringLiteral("Mint"));

        // The current theme again: still current, still the click.
        QVERIFY(openMenu(ui));
        QVERIFY(ui.click(QStringLiteral("themeMenuEntry6")));
        QCOMPARE(currentTheme(ui)->name(), QStringLiteral("Mint"));
        // One click from the first choice, one from opening the menu again and one from the second
        // choice make three.
        QCOMPARE(QueloAudio::count(QueloAudio::Cue::click), 3);
    }

    // Names come from shared codes: markup in them is shown as typed, never interpreted.
    void markupInNamesShowsAsTyped()
    {
        const QString markup = QStringLiteral("<i>Shared</i> <img src=\"http://127.0.0.1:9/x.png\">");
        // Saved as a light theme behind Peach and Mint, it becomes entry 7 of the light menu.
        DataService::themes()->append(makeCustom(markup, false));
        UiHarness ui;
        QVERIFY(openMenu(ui));
        QVERIFY(ui.click(QStringLiteral("themeMenuEntry7")));
        QQuickItem *chipName = ui.item(QStringLiteral("themeSelectorName"));
        QTRY_COMPARE(chipName->property("text").toString(), markup);
        const QFont font = chipName->property("font").value<QFont>();
        // The text property returns the markup whether or not it is interpreted, so the width
        // decides. Interpreted tags would take no room, while plain text is as wide as the whole
        // string, give or take rounding.
        QVERIFY(qAbs(chipName->implicitWidth() - QFontMetricsF(font).horizontalAdvance(markup)) < 2);
    }

    void escapeDismissesMenuWithoutChange()
    {
        UiHarness ui;
        QVERIFY(openMenu(ui));
        ui.key(Qt::Key_Escape);
        QVERIFY(waitOpen(ui, QStringLiteral("themeMenu"), false));
        // Daydream is the first light theme and the current one in a fresh store.
        QCOMPARE(currentTheme(ui)->name(), QStringLiteral("Daydream"));
        QVERIFY(!isOpen(ui, QStringLiteral("themeStudio")));
    }

    void pressedLookClearsWhenPointerLeaves()
    {
        UiHarness ui;
        QVERIFY(ui.waitUntilReady());
        QQuickItem *chip = ui.item(QStringLiteral("themeSelectorChip"));
        QQuickItem *selector = ui.item(QStringLiteral("themeSelector"));
        const QPoint centre = ui.centreOf(chip).toPoint();
        ui.moveTo(centre);
        QTest::mousePress(ui.window(), Qt::LeftButton, {}, centre);
        QTRY_VERIFY(selector->property("isPressed").toBool());
        QTRY_COMPARE(chip->scale(), 0.95);
        // Moves well off the chip with the button still held. Releasing over the chip would count
        // as a click and open the menu.
        ui.moveTo(centre + QPoint(0, 200));
        QTRY_VERIFY(!selector->property("isPressed").toBool());
        QTest::mouseRelease(ui.window(), Qt::LeftButton, {}, centre + QPoint(0, 200));
        // The scale returns to 1 gradually, so the check retries until it gets there.
        QTRY_COMPARE(chip->scale(), 1.0);
        QVERIFY(!isOpen(ui, QStringLiteral("themeMenu")));
    }
};

QUELO_TEST(ThemeSelectorUiTest)
#include "ThemeSelectorUiTest.moc"
