#include "model/BuiltInThemes.h"
#include "model/DataService.h"
#include "platform/QueloAudio.h"
#include "app/ThemeState.h"
#include "TestEnvironment.h"
#include "TestRegistry.h"

#include <QSignalSpy>
#include <QTest>

namespace {
QueloTheme *customTheme(const QString &name, bool dark)
{
    QueloTheme::Colors c;
    c.name = name;
    c.bg = 0xFF101010;
    c.orb1 = 0xFF202020;
    c.orb2 = 0xFF303030;
    c.glass = 0xFF404040;
    c.text = 0xFFF0F0F0;
    c.active = 0xFF00FF00;
    c.prismatic = {0xFF00FF00, 0xFF0000FF};
    c.isCustom = true;
    c.isDark = dark;
    return new QueloTheme(c);
}

QStringList names(const QList<QueloTheme *> &themes)
{
    QStringList list;
    for (const auto *theme : themes)
        list << theme->name();
    return list;
}
}

class ThemeStateTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestEnvironment::freshStore(); }

    void builtInTablesAreExact()
    {
        QCOMPARE(names(BuiltInThemes::lightThemes()),
                 QStringList({"Daydream", "Pastel Pop", "Matcha Retreat", "Sakura Spring", "Famicom"}));
        QCOMPARE(names(BuiltInThemes::darkThemes()),
                 QStringList({"Deep Sleep", QStringLiteral("Café Leblanc"), "Arcade Pop", "Neo Tokyo", "Spirit Woods"}));
        const QueloTheme *famicom = BuiltInThemes::lightThemes().at(4);
        QCOMPARE(famicom->colors().glass, 0xFFEAE5D8u);
        QCOMPARE(famicom->colors().prismatic, QList<quint32>({0xFFE60012, 0xFFF39C12, 0xFF111111, 0xFFE60012}));
        const QueloTheme *woods = BuiltInThemes::darkThemes().at(4);
        QCOMPARE(woods->colors().text, 0xFFE8F8F5u);
        for (const auto *theme : BuiltInThemes::lightThemes() + BuiltInThemes::darkThemes()) {
            QVERIFY(!theme->isCustom());
            QVERIFY(!theme->isDark());
        }
    }

    void firstRunIsDaydreamAndToggleIsStored()
    {
        {
            ThemeState state;
            QCOMPARE(state.currentTheme()->name(), QStringLiteral("Daydream"));
            QSignalSpy repaint(&state, &ThemeState::themeChanged);
            state.toggleMode();
            QCOMPARE(repaint.count(), 1);
            QCOMPARE(QueloAudio::count(QueloAudio::Cue::click), 1);
            QCOMPARE(state.currentTheme()->name(), QStringLiteral("Deep Sleep"));
        }
        TestEnvironment::reopenStore();
        ThemeState restarted;
        QVERIFY(restarted.isDarkMode());
        QCOMPARE(restarted.currentTheme()->name(), QStringLiteral("Deep Sleep"));
    }

    void eachModeKeepsItsChoice()
    {
        ThemeState state;
        state.toggleMode();
        state.setTheme(3);
        QCOMPARE(state.currentTheme()->name(), QStringLiteral("Neo Tokyo"));
        state.toggleMode();
        QCOMPARE(state.currentTheme()->name(), QStringLiteral("Daydream"));
        state.toggleMode();
        QCOMPARE(state.currentTheme()->name(), QStringLiteral("Neo Tokyo"));
    }

    void outOfRangeChoiceIsClampedOnReading()
    {
        ThemeState state;
        state.setTheme(99);
        QCOMPARE(state.lightIndex(), 99);
        QCOMPARE(state.currentTheme()->name(), QStringLiteral("Famicom"));
        state.setTheme(-4);
        QCOMPARE(state.currentTheme()->name(), QStringLiteral("Daydream"));
    }

    void savingDarkThemeInLightModeSwitchesAndSelectsIt()
    {
        ThemeState state;
        QSignalSpy repaint(&state, &ThemeState::themeChanged);
        QueloTheme *mine = customTheme(QStringLiteral("Midnight"), true);
        state.saveCustomTheme(mine);
        QCOMPARE(repaint.count(), 1);
        QVERIFY(state.isDarkMode());
        QCOMPARE(state.currentTheme(), mine);
        QCOMPARE(state.currentThemeList().last(), mine);
        QCOMPARE(state.darkIndex(), 5);
        TestEnvironment::reopenStore();
        QVERIFY(DataService::settings()->isDarkMode());
        QCOMPARE(DataService::themes()->count(), 1);
        QCOMPARE(DataService::themes()->at(0)->name(), QStringLiteral("Midnight"));
    }

    void listsOfferOnlyTheModesCustomThemesInOrder()
    {
        ThemeState state;
        state.saveCustomTheme(customTheme(QStringLiteral("L1"), false));
        state.saveCustomTheme(customTheme(QStringLiteral("D1"), true));
        state.saveCustomTheme(customTheme(QStringLiteral("L2"), false));
        QVERIFY(!state.isDarkMode());
        QCOMPARE(names(state.currentThemeList()).mid(5), QStringList({"L1", "L2"}));
        QCOMPARE(state.currentTheme()->name(), QStringLiteral("L2"));
        state.toggleMode();
        QCOMPARE(names(state.currentThemeList()).mid(5), QStringList({"D1"}));
    }

    void deletingChosenLastThemeSelectsNewLast()
    {
        ThemeState state;
        state.saveCustomTheme(customTheme(QStringLiteral("L1"), false));
        QueloTheme *last = customTheme(QStringLiteral("L2"), false);
        state.saveCustomTheme(last);
        QCOMPARE(state.lightIndex(), 6);
        state.deleteCustomTheme(last);
        QCOMPARE(state.lightIndex(), 5);
        QCOMPARE(state.currentTheme()->name(), QStringLiteral("L1"));
    }

    void deletingEarlierThemeMovesChoiceToFollower()
    {
        ThemeState state;
        QueloTheme *first = customTheme(QStringLiteral("L1"), false);
        state.saveCustomTheme(first);
        state.saveCustomTheme(customTheme(QStringLiteral("L2"), false));
        state.saveCustomTheme(customTheme(QStringLiteral("L3"), false));
        state.setTheme(6);  // L2
        state.deleteCustomTheme(first);
        QCOMPARE(state.lightIndex(), 6);
        QCOMPARE(state.currentTheme()->name(), QStringLiteral("L3"));
    }

    void themeJson_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("dark");
        const QString colours = QStringLiteral(R"("bg":4294967295,"orb1":1,"orb2":2,"glass":3,"text":4,"active":5,"prismatic":[6,7])");
        QTest::newRow("no name, no isDark") << "{" + colours + "}" << true << "Custom" << false;
        QTest::newRow("null name") << R"({"name":null,)" + colours + "}" << true << "Custom" << false;
        QTest::newRow("dark") << R"({"name":"N",)" + colours + R"(,"isDark":true})" << true << "N" << true;
        QTest::newRow("empty prismatic") << R"({"bg":1,"orb1":1,"orb2":2,"glass":3,"text":4,"active":5,"prismatic":[]})" << true << "Custom" << false;
        QTest::newRow("no bg") << R"({"orb1":1,"orb2":2,"glass":3,"text":4,"active":5,"prismatic":[]})" << false << "" << false;
        QTest::newRow("null active") << R"({"bg":1,"orb1":1,"orb2":2,"glass":3,"text":4,"active":null,"prismatic":[]})" << false << "" << false;
        QTest::newRow("colour as text") << R"({"bg":"1","orb1":1,"orb2":2,"glass":3,"text":4,"active":5,"prismatic":[]})" << false << "" << false;
        QTest::newRow("colour as float") << R"({"bg":1.5,"orb1":1,"orb2":2,"glass":3,"text":4,"active":5,"prismatic":[]})" << false << "" << false;
        QTest::newRow("no prismatic") << R"({"bg":1,"orb1":1,"orb2":2,"glass":3,"text":4,"active":5})" << false << "" << false;
        QTest::newRow("prismatic text") << R"({"bg":1,"orb1":1,"orb2":2,"glass":3,"text":4,"active":5,"prismatic":["x"]})" << false << "" << false;
        QTest::newRow("name number") << "{\"name\":3," + colours + "}" << false << "" << false;
        QTest::newRow("isDark text") << "{" + colours + ",\"isDark\":\"yes\"}" << false << "" << false;
        QTest::newRow("array") << "[]" << false << "" << false;
    }
    void themeJson()
    {
        QFETCH(QString, json);
        QFETCH(bool, readable);
        try {
            const auto theme = QueloTheme::fromJson(ordered_json::parse(json.toStdString()));
            QVERIFY(readable);
            QFETCH(QString, name);
            QFETCH(bool, dark);
            QCOMPARE(theme->name(), name);
            QCOMPARE(theme->isDark(), dark);
            QVERIFY(theme->isCustom());
        } catch (const JsonFormError &) {
            QVERIFY(!readable);
        }
    }

    void themeRoundTripKeepsOrderAndColours()
    {
        std::unique_ptr<QueloTheme> theme(customTheme(QStringLiteral("Mine"), true));
        const std::string text = theme->toJson().dump();
        QCOMPARE(text, std::string("{\"name\":\"Mine\",\"bg\":4279242768,\"orb1\":4280295456,\"orb2\":4281348144,"
                                   "\"glass\":4282400832,\"text\":4293980400,\"active\":4278255360,"
                                   "\"prismatic\":[4278255360,4278190335],\"isDark\":true}"));
        const auto back = QueloTheme::fromJson(ordered_json::parse(text));
        QCOMPARE(back->toJson().dump(), text);
        QCOMPARE(back->bg(), QColor::fromRgba(0xFF101010));
    }

    void colourTakesLowThirtyTwoBits()
    {
        const auto theme = QueloTheme::fromJson(ordered_json::parse(
            R"({"bg":8589934591,"orb1":-1,"orb2":2,"glass":3,"text":4,"active":5,"prismatic":[4294967296]})"));
        QCOMPARE(theme->colors().bg, 0xFFFFFFFFu);
        QCOMPARE(theme->colors().orb1, 0xFFFFFFFFu);
        QCOMPARE(theme->colors().prismatic, QList<quint32>({0u}));
    }
};

QUELO_TEST(ThemeStateTest)
#include "ThemeStateTest.moc"
