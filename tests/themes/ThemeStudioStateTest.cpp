/*
 * Tests the studio's state on its own and together with the app's theme state. A studio is seeded
 * from a theme, takes edits to name, mode and six colours as pending values, and builds a new
 * custom theme from them; saving that theme is up to the app state. The tests also follow what
 * happens around it: switching mode on saving, deleting the theme the studio was opened on, the
 * focus rows for the keys, and the message shown after copying a code.
 */
#include "model/BuiltInThemes.h"
#include "platform/Clipboard.h"
#include "model/DataService.h"
#include "app/ThemeState.h"
#include "TestEnvironment.h"
#include "TestRegistry.h"
#include "themes/ThemeCode.h"
#include "themes/ThemeStudioState.h"

#include <QTest>

namespace {
// Each colour role gets a value of its own, so two swapped roles cannot pass unnoticed.
QueloTheme *customTheme(const QString &name, bool dark)
{
    return new QueloTheme({name, 0xFF010203, 0xFF040506, 0xFF070809, 0xFF0A0B0C, 0xFF0D0E0F, 0xFF101112,
                           {0xFF040506}, true, dark});
}
}

class ThemeStudioStateTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestEnvironment::freshStore(); }

    void seedsModeByKindOfTheme_data()
    {
        QTest::addColumn<QueloTheme *>("theme");
        QTest::addColumn<bool>("isDark");
        QTest::newRow("built-in light") << BuiltInThemes::lightThemes().at(2) << false;
        // Built-in dark themes carry isDark false; membership decides.
        QTest::newRow("built-in dark") << BuiltInThemes::darkThemes().at(3) << true;
        QTest::newRow("custom dark") << customTheme(QStringLiteral("a"), true) << true;
        QTest::newRow("custom light") << customTheme(QStringLiteral("b"), false) << false;
    }
    void seedsModeByKindOfTheme()
    {
        QFETCH(QueloTheme *, theme);
        QFETCH(bool, isDark);
        ThemeStudioState studio;
        // A name typed earlier must not carry over: seeding takes colours and mode from the theme
        // but leaves the name empty.
        studio.setName(QStringLiteral("left over"));
        studio.seed(theme);
        QCOMPARE(studio.isDark(), isDark);
        QCOMPARE(studio.name(), QString());
        QCOMPARE(studio.bg(), theme->bg());
        QCOMPARE(studio.text(), theme->text());
        QCOMPARE(studio.active(), theme->active());
        QCOMPARE(studio.glass(), theme->glass());
        QCOMPARE(studio.orb1(), theme->orb1());
        QCOMPARE(studio.orb2(), theme->orb2());
        // Custom rows were allocated for this test, while built-in themes are shared and must stay
        // alive.
        if (theme->isCustom())
            delete theme;
    }

    void swatchesEditTheirOwnColour()
    {
        ThemeStudioState studio;
        studio.seed(BuiltInThemes::lightThemes().at(0));
        // Swatches run background, text, accent, panel, orb 1, orb 2, which differs from the field
        // order in Colors. All six are set before one is read back, so a swatch writing into
        // another's colour shows up.
        const QColor colours[] = {QColor(1, 1, 1), QColor(2, 2, 2), QColor(3, 3, 3),
                                  QColor(4, 4, 4), QColor(5, 5, 5), QColor(6, 6, 6)};
        for (int swatch = 0; swatch < ThemeStudioState::swatchCount; ++swatch)
            studio.setSwatchColor(swatch, colours[swatch]);
        QCOMPARE(studio.bg(), colours[0]);
        QCOMPARE(studio.text(), colours[1]);
        QCOMPARE(studio.active(), colours[2]);
        QCOMPARE(studio.glass(), colours[3]);
        QCOMPARE(studio.orb1(), colours[4]);
        QCOMPARE(studio.orb2(), colours[5]);
        for (int swatch = 0; swatch < ThemeStudioState::swatchCount; ++swatch)
            QCOMPARE(studio.swatchColors().at(swatch).value<QColor>(), colours[swatch]);
        QCOMPARE(studio.swatchLabels(), QStringList({"Background", "Text", "Accent", "Panel", "Orb 1", "Orb 2"}));
    }

    void namesForPreviewAndSavedTheme_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("preview");
        QTest::addColumn<QString>("saved");
        // An empty name previews as "Preview", while blanks are previewed as typed. Saving trims
        // the name first, so both end up as "My Theme".
        QTest::newRow("empty") << "" << "Preview" << "My Theme";
        QTest::newRow("blank") << "   " << "   " << "My Theme";
        QTest::newRow("padded") << "  Dusk \t" << "  Dusk \t" << "Dusk";
        // A saved theme can always be shared: its name fits a theme code.
        const QString long70 = QString(70, u'n');
        QTest::newRow("longer than a code carries") << long70 << long70 << long70.left(ThemeCode::maxNameLength);
        // One unit longer than the bound, because the emoji takes two UTF-16 units. Cutting at the
        // bound itself would keep half of it, so the whole character goes and the name ends one
        // unit short.
        const QString cutInsideAnEmoji = QString(ThemeCode::maxNameLength - 1, u'n') + QStringLiteral("\U0001F3AE");
        QTest::newRow("cut before a two-unit character") << cutInsideAnEmoji << cutInsideAnEmoji << cutInsideAnEmoji.left(ThemeCode::maxNameLength - 1);
        // The break becomes a space because decoding refuses names that contain line breaks.
        QTest::newRow("line break pasted in") << "Dusk\nDawn" << "Dusk\nDawn" << "Dusk Dawn";
    }
    void namesForPreviewAndSavedTheme()
    {
        QFETCH(QString, typed);
        QFETCH(QString, preview);
        QFETCH(QString, saved);
        ThemeStudioState studio;
        studio.seed(BuiltInThemes::lightThemes().at(0));
        studio.setName(typed);
        QCOMPARE(studio.previewName(), preview);
        QCOMPARE(studio.buildTheme()->name(), saved);
    }

    void builtThemeCarriesPendingValues()
    {
        ThemeStudioState studio;
        studio.seed(BuiltInThemes::darkThemes().at(1));
        // Built with fromRgba() so that the alpha of 0x80 is kept; QColor's constructor from a
        // QRgb would make the colour opaque.
        studio.setSwatchColor(ThemeStudioState::accentSwatch, QColor::fromRgba(0x80123456));
        QueloTheme *theme = studio.buildTheme();
        const QueloTheme::Colors &c = theme->colors();
        const QueloTheme::Colors &seed = BuiltInThemes::darkThemes().at(1)->colors();
        QCOMPARE(c.bg, seed.bg);
        QCOMPARE(c.glass, seed.glass);
        QCOMPARE(c.text, seed.text);
        QCOMPARE(c.active, 0x80123456u);
        // The prismatic list is derived from the pending colours: orb 1, accent, orb 2 and orb 1
        // again, so it ends on the colour it starts with. The edited accent must appear in it.
        QCOMPARE(c.prismatic, QList<quint32>({seed.orb1, 0x80123456u, seed.orb2, seed.orb1}));
        QVERIFY(c.isCustom);
        QVERIFY(c.isDark);
    }

    void savingDarkThemeFromLightModeSwitchesAndSelectsIt()
    {
        ThemeState app;
        QVERIFY(!app.isDarkMode());
        // Puts a custom theme into the dark list beforehand, so picking the first custom one there
        // would be wrong. This save switches to dark mode, and the toggle that follows goes back
        // to light.
        app.saveCustomTheme(customTheme(QStringLiteral("earlier dark"), true));
        app.toggleMode();
        ThemeStudioState studio;
        studio.seed(app.currentTheme());
        QVERIFY(!studio.isDark());
        studio.setIsDark(true);
        QueloTheme *theme = studio.buildTheme();
        app.saveCustomTheme(theme);
        QVERIFY(app.isDarkMode());
        QCOMPARE(app.currentTheme(), theme);
        QCOMPARE(app.currentThemeList().last(), theme);
        QVERIFY(DataService::settings()->isDarkMode());
        // Reads the store anew, which shows that both themes were written: the earlier one at 0
        // and the new one at 1.
        TestEnvironment::reopenStore();
        QCOMPARE(DataService::themes()->count(), 2);
        QCOMPARE(DataService::themes()->at(1)->name(), QStringLiteral("My Theme"));
    }

    void deletingCurrentThemeLeavesAValidOne()
    {
        ThemeState app;
        app.saveCustomTheme(customTheme(QStringLiteral("one"), false));
        app.saveCustomTheme(customTheme(QStringLiteral("two"), false));
        QueloTheme *current = app.currentTheme();
        QCOMPARE(current->name(), QStringLiteral("two"));
        ThemeStudioState studio;
        studio.seed(current);
        app.deleteCustomTheme(current);
        // No event loop runs here, so pending deferred deletions are carried out by hand. The
        // checks below then run after such a deletion, not just before it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The deleted theme was last in the light list, and the selection moves to the new last
        // one. Deleting "one" as well leaves the last built-in theme.
        QCOMPARE(app.currentTheme()->name(), QStringLiteral("one"));
        // The open studio keeps painting in the deleted theme's colours.
        QCOMPARE(studio.paintTheme()->name(), QStringLiteral("two"));
        QCOMPARE(studio.paintTheme()->bg(), QColor::fromRgba(0xFF010203));
        app.deleteCustomTheme(app.currentTheme());
        QCOMPARE(app.currentTheme(), BuiltInThemes::lightThemes().last());
    }

    // The keys' rows: name, modes, the six colours three to a row, "Import Code", then one row of
    // two buttons for each custom theme, when there are any.
    void focusRowsFollowTheCustomThemes()
    {
        ThemeStudioState studio;
        QCOMPARE(studio.focusRows(0), QList<int>({1, 2, 3, 3, 1}));
        // Two custom themes add a single row of four buttons, not a row for each theme.
        QCOMPARE(studio.focusRows(2), QList<int>({1, 2, 3, 3, 1, 4}));
    }

    void copyingPutsCodeOnClipboardAndConfirmsForTwoSeconds()
    {
        ThemeStudioState studio;
        // The quotes in the name need escaping inside the code but must appear unescaped in the
        // message.
        QueloTheme *theme = customTheme(QStringLiteral("Say \"hi\""), true);
        // Gives the theme an owner, so it is freed together with the studio.
        theme->setParent(&studio);
        studio.copyCode(theme);
        QCOMPARE(Clipboard::text(), ThemeCode::encode(*theme));
        QCOMPARE(studio.snackMessage(), QStringLiteral("Copied \"Say \"hi\"\" theme code to clipboard"));
        QTest::qWait(1500);
        QCOMPARE(studio.snackMessage(), QStringLiteral("Copied \"Say \"hi\"\" theme code to clipboard"));
        // Bounds the time loosely: the message is still there after 1.5 seconds and has to vanish
        // within five more, which leaves room for a slow machine.
        QTRY_COMPARE_WITH_TIMEOUT(studio.snackMessage(), QString(), 5000);
    }
};

QUELO_TEST(ThemeStudioStateTest)
#include "ThemeStudioStateTest.moc"
