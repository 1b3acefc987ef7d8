/*
 * Exercises the state behind the theme selector, without a user interface. The app's theme state
 * supplies the list for the current mode and the current theme; the selector turns them into menu
 * entries, with one for the studio at the end. Choosing an entry is routed by its value, either to
 * a theme signal or to the studio, which is first loaded with the current theme.
 */
#include "model/BuiltInThemes.h"
#include "app/ThemeState.h"
#include "TestEnvironment.h"
#include "TestRegistry.h"
#include "themes/ThemeSelectorState.h"

#include <QSignalSpy>
#include <QTest>

namespace {
QueloTheme *customTheme(const QString &name, bool dark)
{
    return new QueloTheme({name, 0xFF000000, 0xFF000000, 0xFF000000, 0xFF000000, 0xFFFFFFFF, 0xFF00FF00, {}, true, dark});
}

// The studio entry carries no name, so it shows up as an empty string at the end of the expected
// lists.
QStringList names(const QVariantList &entries)
{
    QStringList list;
    for (const QVariant &entry : entries)
        list << entry.toMap().value(QStringLiteral("name")).toString();
    return list;
}
}

class ThemeSelectorStateTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestEnvironment::freshStore(); }

    // Five built-in themes of the mode come first, then the custom ones of that mode in the order
    // they were saved.
    void offersCurrentModeThenStudio_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("light") << false
                               << QStringList{"Daydream", "Pastel Pop", "Matcha Retreat", "Sakura Spring", "Famicom",
                                              "Light one", "Light two", ""};
        QTest::newRow("dark") << true
                              << QStringList{"Deep Sleep", "Caf\u00E9 Leblanc", "Arcade Pop", "Neo Tokyo",
                                             "Spirit Woods", "Dark one", ""};
    }
    void offersCurrentModeThenStudio()
    {
        QFETCH(bool, dark);
        QFETCH(QStringList, expected);
        // The saves alternate between light and dark, so the lists come out right only if themes
        // are filtered by mode and keep their order. Saving can also switch the mode, which is why
        // the mode is set afterwards, and the index passed to setTheme() counts within that mode's
        // list.
        ThemeState app;
        app.saveCustomTheme(customTheme(QStringLiteral("Light one"), false));
        app.saveCustomTheme(customTheme(QStringLiteral("Dark one"), true));
        app.saveCustomTheme(customTheme(QStringLiteral("Light two"), false));
        if (app.isDarkMode() != dark)
            app.toggleMode();
        app.setTheme(2);

        ThemeSelectorState selector;
        selector.setThemes(app.currentThemeList());
        selector.setTheme(app.currentTheme());
        const QVariantList entries = selector.entries();
        QCOMPARE(names(entries), expected);

        int current = -1;
        // Stops before the studio entry, whose value is a constant and not its position.
        for (int i = 0; i < entries.size() - 1; ++i) {
            const QVariantMap entry = entries.at(i).toMap();
            QCOMPARE(entry.value(QStringLiteral("value")).toInt(), i);
            QCOMPARE(entry.value(QStringLiteral("isCustom")).toBool(), i >= 5);
            if (entry.value(QStringLiteral("isCurrent")).toBool()) {
                // Fails on a second current entry, because current is no longer -1 once the first
                // has been found.
                QCOMPARE(current, -1);
                current = i;
            }
        }
        QCOMPARE(current, 2);
        QCOMPARE(entries.last().toMap().value(QStringLiteral("value")).toInt(), ThemeSelectorState::studioEntryValue);
        QVERIFY(entries.last().toMap().value(QStringLiteral("isStudio")).toBool());
    }

    void choosingRoutesByValue()
    {
        ThemeSelectorState selector;
        ThemeStudioState studioState;
        // Has to be connected before the studio entry is chosen, since that choice seeds this
        // studio from the selector's current theme.
        selector.setThemeStudio(&studioState);
        selector.setTheme(BuiltInThemes::lightThemes().at(1));
        QSignalSpy chosen(&selector, &ThemeSelectorState::themeChosen);
        QSignalSpy studio(&selector, &ThemeSelectorState::studioRequested);
        selector.choose(3);
        QCOMPARE(studio.count(), 0);
        selector.choose(ThemeSelectorState::studioEntryValue);
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.first().at(0).toInt(), 3);
        QCOMPARE(studio.count(), 1);
        // The studio opens on the current theme's colours.
        QVERIFY(!studioState.isDark());
        QCOMPARE(studioState.bg(), BuiltInThemes::lightThemes().at(1)->bg());
    }
};

QUELO_TEST(ThemeSelectorStateTest)
#include "ThemeSelectorStateTest.moc"
