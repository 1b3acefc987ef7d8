/*
 * Checks the table of systems behind SystemCatalogue and the lookups that turn an id, a display
 * name, a looser name or a file extension into one of its entries. Found entries are mostly
 * compared by address, so the lookups must hand out pointers to the table's own elements and not
 * to copies. Both byName and fromName are given complete names, and fromName also gets long titles
 * that merely contain one. Each data-driven test takes its rows from the slot of the same name
 * ending in _data, which Qt Test runs first.
 */
#include "model/SystemCatalogue.h"
#include "TestRegistry.h"

#include <QSet>
#include <QFile>
#include <QTest>

using SystemCatalogue::System;

class SystemCatalogueTest : public QObject
{
    Q_OBJECT

private slots:
    // The rows come from the table itself, so a new system or a new name is tested without a
    // change here.
    void everyNameOfASystemFindsIt_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        for (const System &system : SystemCatalogue::all()) {
            for (const QString &name : QStringList{system.id, system.displayName} + system.names)
                QTest::addRow("%s: %s", qPrintable(system.id), qPrintable(name)) << system.id << name;
        }
    }
    void everyNameOfASystemFindsIt()
    {
        QFETCH(QString, id);
        QFETCH(QString, name);
        const System *byName = SystemCatalogue::byName(name);
        QVERIFY(byName);
        QCOMPARE(byName->id, id);
        // Pointers are compared: for a complete name both lookups must end at the same entry, and
        // upper case must make no difference.
        QCOMPARE(SystemCatalogue::fromName(name), byName);
        QCOMPARE(SystemCatalogue::fromName(name.toUpper()), byName);
    }

    void tableHoldsNoClashes()
    {
        QSet<QString> ids, displayNames, nameKeys;
        for (const System &system : SystemCatalogue::all()) {
            QVERIFY2(!ids.contains(system.id), qPrintable(system.id));
            QVERIFY2(!displayNames.contains(system.displayName), qPrintable(system.displayName));
            ids.insert(system.id);
            displayNames.insert(system.displayName);
            // The loop variable is a reference, so &system is the address of the table's own
            // element.
            QCOMPARE(SystemCatalogue::byId(system.id), &system);
            QCOMPARE(SystemCatalogue::byDisplayName(system.displayName), &system);
            // The keys are gathered for each system first, because two spellings of one system may
            // give the same key, and that is no clash. Put straight into nameKeys, the second
            // spelling would be reported as shared with another system.
            QSet<QString> ownKeys;
            for (const QString &name : QStringList{system.id, system.displayName} + system.names)
                ownKeys.insert(SystemCatalogue::nameKey(name));
            for (const QString &key : ownKeys) {
                QVERIFY2(!nameKeys.contains(key), qPrintable(system.id + QStringLiteral(" shares the name ") + key));
                nameKeys.insert(key);
            }
            // Extensions are kept in lower case and without dots: an entry ".GBA" would be turned
            // into "gba" here and fail the comparison.
            for (const QString &extension : system.extensions)
                QCOMPARE(extension, extension.toLower().remove(u'.'));
            QVERIFY(!system.icon.isEmpty());
            // The icon is a bare file name, looked up among the compiled-in resources, so a new
            // system needs its picture added there as well.
            QVERIFY2(QFile::exists(QStringLiteral(":/Quelo/assets/icons/") + system.icon + QStringLiteral(".png")),
                     qPrintable(system.id + QStringLiteral(" has no picture ") + system.icon));
        }
        // A lower bound lets the table grow, while a large loss of entries still fails.
        QVERIFY(SystemCatalogue::all().size() >= 60);
    }

    void everyAgreedIdIsThere()
    {
        // Renaming one of these ids in the table fails here, even when the table stays consistent
        // in itself.
        const QStringList ids = QStringLiteral(
            "nes snes n64 gc wii wiiu switch gb gbc gba nds 3ds virtualboy mastersystem megadrive segacd "
            "sega32x saturn dreamcast gamegear psx ps2 ps3 psp psvita xbox xbox360 atari2600 atari5200 "
            "atari7800 atarilynx atarijaguar pcengine pcenginecd neogeo ngpc arcade fbneo c64 amiga msx "
            "zxspectrum amstradcpc dos wonderswan wonderswancolor colecovision intellivision vectrex 3do "
            "android eshop").split(u' ');
        for (const QString &id : ids)
            QVERIFY2(SystemCatalogue::byId(id), qPrintable(id));
        // A part of an id is not enough: "atari" only begins ids such as "atari2600". Text that
        // holds no name, empty or just a dash between spaces, gives nullptr instead of some first
        // entry, so callers have to check the result.
        QCOMPARE(SystemCatalogue::byId(u"atari"), nullptr);
        QCOMPARE(SystemCatalogue::byDisplayName(u"gameboy"), nullptr);
        QCOMPARE(SystemCatalogue::byName(u""), nullptr);
        QCOMPARE(SystemCatalogue::fromName(u" - "), nullptr);
    }

    // Long set names with the dates and notes their makers add, and names inside longer texts.
    void namesInsideLongerNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("id");
        QTest::newRow("No-Intro dated") << "Nintendo - Game Boy Advance (20240115-123456)" << "gba";
        QTest::newRow("No-Intro headered NES") << "Nintendo - Nintendo Entertainment System (Headered) (Parent-Clone)" << "nes";
        // Where one name lies inside another, the longer one must win: this title also contains
        // "Nintendo Entertainment System", which alone means nes.
        QTest::newRow("SNES before NES") << "Nintendo - Super Nintendo Entertainment System (Combined)" << "snes";
        QTest::newRow("3DS decrypted") << "Nintendo - Nintendo 3DS (Decrypted)" << "3ds";
        QTest::newRow("Redump GameCube") << "Nintendo - GameCube - NKit RVZ [zstd-19-128k]" << "gc";
        QTest::newRow("Redump Mega CD") << "Sega - Mega CD & Sega CD - Datfile (1234)" << "segacd";
        QTest::newRow("PC Engine CD before PC Engine") << "NEC - PC Engine CD & TurboGrafx CD (2024)" << "pcenginecd";
        QTest::newRow("PC Engine") << "NEC - PC Engine - TurboGrafx-16 (20240101)" << "pcengine";
        QTest::newRow("Neo Geo Pocket before Neo Geo") << "SNK - Neo Geo Pocket Color (20231201)" << "ngpc";
        QTest::newRow("Neo Geo CD before Neo Geo") << "SNK - Neo Geo CD (2023)" << "neogeocd";
        QTest::newRow("Xbox 360 before Xbox") << "Microsoft - Xbox 360 - Games" << "xbox360";
        QTest::newRow("WonderSwan Color before WonderSwan") << "Bandai - WonderSwan Color (2024)" << "wonderswancolor";
        QTest::newRow("Commodore 64 is no Nintendo 64") << "Commodore 64 (PAL)" << "c64";
        QTest::newRow("Nintendo 64") << "Nintendo - Nintendo 64 (BigEndian) (20240101)" << "n64";
        // The text names both the Mega Drive and the 32X, and has to give the latter.
        QTest::newRow("32X") << "Sega Mega Drive 32X" << "sega32x";
        QTest::newRow("typed with spaces") << "atari 2600 games" << "atari2600";
        QTest::newRow("Famicom Disk System") << "Nintendo - Family Computer Disk System (FDS)" << "nes";
        QTest::newRow("FinalBurn before arcade") << "FBNeo - Arcade Games (1.0.0.03)" << "fbneo";
    }
    void namesInsideLongerNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, id);
        const System *system = SystemCatalogue::fromName(name);
        // QVERIFY leaves the function when it fails, so the next line never follows a null
        // pointer.
        QVERIFY(system);
        QCOMPARE(system->id, id);
    }

    // An extension tells the system only when one system alone uses it.
    void extensionNamesItsSystem_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<bool>("isGameFile");
        QTest::addColumn<QString>("id");
        // An empty second value marks an extension that belongs to a game file but does not settle
        // the system, such as "iso". The null pointer becomes an empty QString through fromLatin1.
        // "GB" is in upper case to show that case is ignored.
        const QList<std::pair<const char *, const char *>> rows = {
            {"nsp", "switch"}, {"wux", "wiiu"}, {"wbfs", "wii"}, {"3ds", "3ds"}, {"nds", "nds"}, {"z64", "n64"},
            {"gcm", "gc"}, {"pkg", "ps3"}, {"vpk", "psvita"}, {"gbc", "gbc"}, {"gba", "gba"}, {"GB", "gb"},
            {"fds", "nes"}, {"smc", "snes"}, {"gdi", "dreamcast"}, {"md", "megadrive"}, {"gg", "gamegear"},
            {"sms", "mastersystem"}, {"pce", "pcengine"}, {"a26", "atari2600"}, {"lnx", "atarilynx"},
            {"ngc", "ngpc"}, {"ws", "wonderswan"}, {"wsc", "wonderswancolor"}, {"d64", {}}, {"t64", "c64"},
            {"adf", "amiga"}, {"tzx", "zxspectrum"}, {"vec", "vectrex"}, {"apk", "android"},
            {"iso", {}}, {"bin", {}}, {"cue", {}}, {"chd", {}}, {"m3u", {}}, {"zip", {}}, {"7z", {}}, {"pbp", {}},
            {"cso", {}}, {"rvz", {}}, {"gcz", {}}, {"dsk", {}}, {"rom", {}},
        };
        for (const auto &[extension, id] : rows)
            QTest::newRow(extension) << QString::fromLatin1(extension) << true << QString::fromLatin1(id);
        // These must be refused as game files and name no system. The empty extension would leave
        // its row without a tag, so it is called "none".
        for (const char *other : {"txt", "nfo", "jpg", "png", "sav", "srm", "", "exe"})
            QTest::newRow(other[0] ? other : "none") << QString::fromLatin1(other) << false << QString();
    }
    void extensionNamesItsSystem()
    {
        QFETCH(QString, extension);
        QFETCH(bool, isGameFile);
        QFETCH(QString, id);
        QCOMPARE(SystemCatalogue::isGameExtension(extension), isGameFile);
        const System *system = SystemCatalogue::byExtension(extension);
        // No system is turned into an empty id, so one comparison covers both outcomes.
        QCOMPARE(system ? system->id : QString(), id);
    }
};

QUELO_TEST(SystemCatalogueTest)
#include "SystemCatalogueTest.moc"
