#include "ConsoleNames.h"
#include "RomExtensions.h"
#include "TestRegistry.h"

#include <QTest>

class RomExtensionsTest : public QObject
{
    Q_OBJECT

private slots:
    void extensionNamesItsConsole_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<bool>("isGameFile");
        QTest::addColumn<QString>("console");
        const QList<std::pair<const char *, const char *>> single = {
            {"nsp", "Nintendo Switch"}, {"wux", "Nintendo Wii U"}, {"wbfs", "Nintendo Wii"}, {"3ds", "Nintendo 3DS"},
            {"nds", "Nintendo DS"}, {"z64", "Nintendo 64"}, {"pkg", "PlayStation 3"}, {"cso", {}},
            {"vpk", "PlayStation VITA"}, {"gbc", "Gameboy Color"}, {"gba", "Gameboy"}, {"GB", "Gameboy"},
            {"fds", "Famicom"}, {"smc", "Super Famicom"}, {"gdi", "Sega Dreamcast"}, {"md", "Sega Mega Drive"},
            {"gg", "Sega Game Gear"}, {"ngc", "SNK Neo Geo Pocket Color"}, {"apk", "Android"},
            {"iso", {}}, {"bin", {}}, {"cue", {}}, {"chd", {}}, {"m3u", {}}, {"zip", {}}, {"7z", {}}, {"pbp", {}},
        };
        for (const auto &[extension, console] : single)
            QTest::newRow(extension) << QString::fromLatin1(extension) << true << QString::fromLatin1(console);
        for (const char *other : {"txt", "png", "sav", "srm", "", "exe"})
            QTest::newRow(other[0] ? other : "none") << QString::fromLatin1(other) << false << QString();
    }
    void extensionNamesItsConsole()
    {
        QFETCH(QString, extension);
        QFETCH(bool, isGameFile);
        QFETCH(QString, console);
        const RomExtensions::Match match = RomExtensions::match(extension);
        QCOMPARE(match.isGameFile, isGameFile);
        QCOMPARE(match.console, console);
        if (!console.isEmpty())
            QVERIFY(ConsoleNames::displayNames().contains(console));
    }
};

QUELO_TEST(RomExtensionsTest)
#include "RomExtensionsTest.moc"
