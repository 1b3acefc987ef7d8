#include "model/DataService.h"
#include "model/Library.h"
#include "platform/FileNameBytes.h"
#include "model/Game.h"
#include "library/GameLauncher.h"
#include "LaunchProbe.h"
#include "platform/Paths.h"
#include "import/RomFolderSource.h"
#include "import/SteamSource.h"
#include "TestEnvironment.h"
#include "TestRegistry.h"

#include <QFile>
#include <QTest>
#include <filesystem>
#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Files and folders made by their bytes: Qt would write U+FFFD in place of a byte that is not UTF-8.
bool makeFolder(const QByteArray &path) { return ::mkdir(path.constData(), 0755) == 0; }
bool makeFile(const QByteArray &path, const QByteArray &content = {})
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0755);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, content.constData(), size_t(content.size())) == content.size();
    return ::close(fd) == 0 && written;
}
QByteArray readBytes(const QByteArray &path)
{
    QFile file(FileNameBytes::fromBytes(path));  // a UTF-8 path
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}
}

// Names that are not UTF-8 (a Latin-1 "é", a stray 0xFF) as a ROM folder holds them on Linux.
class RawFileNameTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestEnvironment::freshStore(); }
    // Qt cannot list these names, so the temporary folder could not remove them.
    void cleanup() { std::filesystem::remove_all(FileNameBytes::toBytes(TestEnvironment::makeFolder(QStringLiteral("raw-roms"))).toStdString()); }

    void bytesComeBackTheSame_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("UTF-8") << QByteArray("/roms/Ōkami (日本).iso");
        QTest::newRow("Latin-1") << QByteArray("/roms/Caf\xe9 Quest.sfc");
        QTest::newRow("stray bytes") << QByteArray("/roms/\xff\xfe\x80.gba");
        QTest::newRow("cut-off sequence") << QByteArray("/roms/a\xe6\x97.nes");
        QTest::newRow("encoded surrogate") << QByteArray("/roms/\xed\xb2\x80.nes");
        QTest::newRow("overlong slash") << QByteArray("/roms/\xc0\xaf.nes");
        QTest::newRow("emoji beside a raw byte") << QByteArray("/roms/\xf0\x9f\x8e\xae\xdc.nes");
    }
    void bytesComeBackTheSame()
    {
        QFETCH(QByteArray, bytes);
        const QString path = FileNameBytes::fromBytes(bytes);
        QCOMPARE(FileNameBytes::toBytes(path), bytes);
        QCOMPARE(FileNameBytes::holdsRawBytes(path), QString::fromUtf8(bytes).toUtf8() != bytes);
        const QString shown = FileNameBytes::shown(path);
        QVERIFY(!FileNameBytes::holdsRawBytes(shown));
        QCOMPARE(shown, QString::fromUtf8(bytes));  // Qt's own reading shows U+FFFD alike
        QCOMPARE(Game::pathOfBytes(Game::bytesOfPath(path)), path);
    }

    // Found by the ROM folder import, stored, read back after a restart and handed to the
    // emulator (the real launch_probe, itself in a folder whose name is not UTF-8) byte for byte.
    void romNamedInLatin1IsImportedStoredAndLaunched()
    {
        const QByteArray root = FileNameBytes::toBytes(TestEnvironment::makeFolder(QStringLiteral("raw-roms")));
        const QByteArray latin1Folder = root + "/Jeux \xe9t\xe9";
        const QByteArray cafe = root + "/Caf\xe9 Quest.sfc";
        const QByteArray moon = latin1Folder + "/Moon\xff.gba";
        QVERIFY(makeFolder(latin1Folder));
        QVERIFY(makeFile(cafe));
        QVERIFY(makeFile(moon));
        QVERIFY(makeFile(root + "/Plain.nes"));
        QVERIFY(makeFile(root + "/notes\xe9.txt"));  // no game file, raw or not

        ScanControl control;
        const QList<FoundGame> found = RomFolderSource(FileNameBytes::fromBytes(root), RomFolderSource::detect).findGames(control);
        QCOMPARE(found.size(), 3);
        QMap<QByteArray, FoundGame> byPath;
        for (const FoundGame &game : found)
            byPath.insert(FileNameBytes::toBytes(game.romPath), game);
        QCOMPARE(byPath.keys(), (QList<QByteArray>{cafe, latin1Folder + "/Moon\xff.gba", root + "/Plain.nes"}));
        const FoundGame cafeGame = byPath.value(cafe);
        QCOMPARE(cafeGame.title, QStringLiteral("Caf\uFFFD Quest"));
        QCOMPARE(FileNameBytes::toBytes(cafeGame.sourceId), cafe);

        const QByteArray emulatorFolder = root + "/\xc9mulateur";
        QVERIFY(makeFolder(emulatorFolder));
        QVERIFY(makeFile(emulatorFolder + "/probe", readBytes(FileNameBytes::toBytes(LaunchProbe::program()))));
        Game::Fields fields;
        fields.title = cafeGame.title;
        fields.console = cafeGame.console;
        fields.type = GameType::emulation;
        fields.romPath = cafeGame.romPath;
        fields.executablePath = FileNameBytes::fromBytes(emulatorFolder + "/probe");
        fields.source = cafeGame.source;
        fields.sourceId = cafeGame.sourceId;
        TestEnvironment::library().replaceAll({new Game(fields)});
        TestEnvironment::reopenStore();

        QCOMPARE(TestEnvironment::games()->count(), 1);
        Game *stored = TestEnvironment::games()->at(0);
        QCOMPARE(FileNameBytes::toBytes(stored->romPath()), cafe);
        QCOMPARE(FileNameBytes::toBytes(stored->sourceId()), cafe);
        QCOMPARE(FileNameBytes::toBytes(stored->executablePath()), emulatorFolder + "/probe");
        QCOMPARE(stored->title(), QStringLiteral("Caf\uFFFD Quest"));
        // The stored text is UTF-8 JSON that any reader takes; the path's own key shows U+FFFD.
        const QByteArray text = readBytes(FileNameBytes::toBytes(Paths::storeDir()) + "/myLibrary.json");
        const auto json = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
        QVERIFY(json.is_array());
        QCOMPARE(QString::fromStdString(json[0]["romPath"].get<std::string>()), QString::fromUtf8(cafe));
        QVERIFY(json[0].contains("romPathBytes"));
        QVERIFY(!json[0].contains("installDirBytes"));
        QCOMPARE(Game::fromJson(nlohmann::ordered_json::parse(text.begin(), text.end())[0])->romPath(), stored->romPath());

        const LaunchProbe probe{TestEnvironment::makeFolder(QStringLiteral("raw-probe"))};
        probe.arm(QStringLiteral("exit"));
        GameLauncher launcher(TestEnvironment::library());
        launcher.launchGame(stored);
        QTRY_VERIFY(probe.hasEnded());
        const QList<QByteArray> record = readBytes(FileNameBytes::toBytes(probe.dir) + "/record.txt").split('\n');
        QCOMPARE(record.value(1), emulatorFolder);
        QCOMPARE(record.value(2), cafe);
        QCOMPARE(record.size(), 4);  // pid, folder, the one argument, and the end of the last line
    }

    // A Steam manifest names its install folder by bytes that are not UTF-8: the game's folder is
    // that folder, not one of U+FFFD.
    void steamInstallFolderKeepsItsBytes()
    {
        const QByteArray steam = FileNameBytes::toBytes(TestEnvironment::makeFolder(QStringLiteral("raw-roms/steam")));
        QVERIFY(makeFolder(steam + "/steamapps"));
        QVERIFY(makeFile(steam + "/steamapps/libraryfolders.vdf", "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\"" + steam + "\"\n\t}\n}\n"));
        QVERIFY(makeFile(steam + "/steamapps/appmanifest_620.acf",
                         "\"AppState\"\n{\n\t\"appid\"\t\"620\"\n\t\"name\"\t\"L\xe9gende\"\n\t\"StateFlags\"\t\"4\"\n"
                         "\t\"installdir\"\t\"L\xe9gende\"\n}\n"));
        ScanControl control;
        const QList<FoundGame> found = SteamSource({FileNameBytes::fromBytes(steam)}).findGames(control);
        QCOMPARE(found.size(), 1);
        QCOMPARE(FileNameBytes::toBytes(found.at(0).installDir), steam + "/steamapps/common/L\xe9gende");
        QCOMPARE(found.at(0).title, QStringLiteral("L\uFFFDgende"));
    }
};

QUELO_TEST(RawFileNameTest)
#include "RawFileNameTest.moc"
