#include "library/AddGameDialogState.h"
#include "model/DataService.h"
#include "FakeFileDialogs.h"
#include "model/Game.h"
#include "platform/QueloAudio.h"
#include "shell/QueloShellState.h"
#include "TestEnvironment.h"
#include "TestRegistry.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

// The dialog's rules with the file-dialog double, the real store and the real shell state.
class AddGameDialogStateTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScopedDouble<FakeFileDialogs, FileDialogs>> dialogs;
    std::unique_ptr<AddGameDialogState> dialog;
    std::unique_ptr<QueloShellState> shell;

    void answerNextDialog(const QString &path) { dialogs->fake.answers << FakeFileDialogs::Prepared{path, {}}; }

private slots:
    void init()
    {
        TestEnvironment::freshStore();
        dialogs = std::make_unique<ScopedDouble<FakeFileDialogs, FileDialogs>>();
        dialog = std::make_unique<AddGameDialogState>();
        shell = std::make_unique<QueloShellState>();
        QueloAudio::resetCounts();
    }
    void cleanup()
    {
        shell.reset();
        dialog.reset();
        dialogs.reset();
    }

    void pcExecutablePrefillsAnEmptyTitle()
    {
        QSignalSpy prefilled(dialog.get(), &AddGameDialogState::titlePrefilled);
        answerNextDialog(QStringLiteral("/games/Lanternfall/Lanternfall.exe"));
        dialog->pickExecutable();
        QCOMPARE(dialog->title(), QStringLiteral("Lanternfall"));
        QCOMPARE(dialog->executableSelectedText(), QStringLiteral("Selected: Lanternfall.exe"));
        QCOMPARE(prefilled.size(), 1);
        QCOMPARE(dialogs->fake.requests.size(), 1);
        QVERIFY(!dialogs->fake.requests.first().folder);
        QCOMPARE(DataService::settings()->lastFolder(), QStringLiteral("/games/Lanternfall"));
    }

    void picksPrefillOnlyWhereTheyShould_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("typedTitle");
        QTest::addColumn<QString>("pick");  // executable, rom or folder
        QTest::addColumn<QString>("expectedTitle");
        const int pc = int(GameType::pc), emulation = int(GameType::emulation);
        QTest::newRow("emulator does not prefill") << emulation << "" << "executable" << "";
        QTest::newRow("ROM prefills") << emulation << "" << "rom" << "Moon Hopper";
        QTest::newRow("folder prefills") << emulation << "" << "folder" << "Star Drift";
        QTest::newRow("typed title kept on executable") << pc << "My Title" << "executable" << "My Title";
        QTest::newRow("typed title kept on ROM") << emulation << "My Title" << "rom" << "My Title";
        QTest::newRow("typed title kept on folder") << emulation << "My Title" << "folder" << "My Title";
    }
    void picksPrefillOnlyWhereTheyShould()
    {
        QFETCH(int, type);
        QFETCH(QString, typedTitle);
        QFETCH(QString, pick);
        QFETCH(QString, expectedTitle);
        dialog->chooseType(GameType(type));
        dialog->setTitle(typedTitle);
        if (pick == QLatin1String("executable")) {
            answerNextDialog(QStringLiteral("/emu/Some Emulator.exe"));
            dialog->pickExecutable();
            QCOMPARE(dialog->executablePath(), QStringLiteral("/emu/Some Emulator.exe"));
        } else if (pick == QLatin1String("rom")) {
            answerNextDialog(QStringLiteral("/roms/Moon_Hopper.iso"));
            dialog->pickRom();
            QCOMPARE(dialog->romSelectedText(), QStringLiteral("Selected: Moon_Hopper.iso"));
        } else {
            answerNextDialog(QStringLiteral("/ps3/Star Drift"));
            dialog->pickRomFolder();
            QCOMPARE(dialog->romPath(), QStringLiteral("/ps3/Star Drift"));
            QVERIFY(dialogs->fake.requests.first().folder);
        }
        QCOMPARE(dialog->title(), expectedTitle);
    }

    void cancelledPickChangesNothing()
    {
        dialog->chooseType(GameType::emulation);
        dialog->pickRom();  // no prepared answer: cancelled
        dialog->pickExecutable();
        QCOMPARE(dialog->romPath(), QString());
        QCOMPARE(dialog->executablePath(), QString());
        QCOMPARE(dialog->title(), QString());
        QCOMPARE(dialog->romSelectedText(), QString());
    }

    void rememberedEmulatorFillsOnlyAnEmptyExecutable()
    {
        DataService::settings()->setEmulator(QStringLiteral("PlayStation"), QStringLiteral("/emu/ps1.exe"));
        DataService::settings()->setEmulator(QStringLiteral("PlayStation 2"), QStringLiteral("/emu/ps2.exe"));
        dialog->chooseType(GameType::emulation);
        QCOMPARE(dialog->consoleText(), QString());

        for (const QString &typed : {QStringLiteral("p"), QStringLiteral("ps"), QStringLiteral("ps2")})
            dialog->setConsoleText(typed);
        QCOMPARE(dialog->executablePath(), QStringLiteral("/emu/ps1.exe"));  // "ps" matched first

        dialog->reset();
        dialog->chooseType(GameType::emulation);
        answerNextDialog(QStringLiteral("/emu/mine.exe"));
        dialog->pickExecutable();
        dialog->setConsoleText(QStringLiteral("ps2"));
        QCOMPARE(dialog->executablePath(), QStringLiteral("/emu/mine.exe"));
        QCOMPARE(dialog->consoleText(), QStringLiteral("ps2"));
    }

    void switchingModesKeepsWhatWasChosen()
    {
        dialog->chooseType(GameType::emulation);
        dialog->setTitle(QStringLiteral("Halo"));
        answerNextDialog(QStringLiteral("/emu/xemu.exe"));
        dialog->pickExecutable();
        dialog->setCoverAddress(QStringLiteral("https://cdn/halo.png"));
        QCOMPARE(dialog->executableButtonText(), QStringLiteral("Select Emulator (.exe/.app)"));

        dialog->chooseType(GameType::pc);
        QCOMPARE(dialog->consoleText(), QStringLiteral("PC"));
        QCOMPARE(dialog->executableButtonText(), QStringLiteral("Select Game File (.exe/.app)"));
        QCOMPARE(dialog->title(), QStringLiteral("Halo"));
        QCOMPARE(dialog->coverAddress(), QStringLiteral("https://cdn/halo.png"));
        QCOMPARE(QueloAudio::count(QueloAudio::Cue::click), 2);

        QVERIFY(dialog->confirm());
        Game *game = TestEnvironment::games()->at(0);
        QCOMPARE(game->type(), GameType::pc);
        QCOMPARE(game->executablePath(), QStringLiteral("/emu/xemu.exe"));
        QCOMPARE(game->imagePath(), QStringLiteral("https://cdn/halo.png"));
    }

    void coverSearchNeedsANonBlankTitle()
    {
        QVERIFY(!dialog->canFindCover());
        dialog->setTitle(QStringLiteral(" \t "));
        QVERIFY(!dialog->canFindCover());
        dialog->setTitle(QStringLiteral(" a "));
        QVERIFY(dialog->canFindCover());
    }

    void confirmNeedsTitleAndExecutable_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("executable");
        QTest::newRow("no title") << "" << "/games/a.exe";
        QTest::newRow("no executable") << "A" << "";
    }
    void confirmNeedsTitleAndExecutable()
    {
        QFETCH(QString, title);
        QFETCH(QString, executable);
        dialog->setTitle(title);
        if (!executable.isEmpty()) {
            answerNextDialog(executable);
            dialog->pickExecutable();
            dialog->setTitle(title);
        }
        const QString statusBefore = shell->statusMessage();
        QVERIFY(!dialog->confirm());
        QCOMPARE(TestEnvironment::games()->count(), 0);
        QCOMPARE(shell->statusMessage(), statusBefore);
    }

    void anEmulatedGameMayLeaveTheEmulatorToItsSystem()
    {
        dialog->chooseType(GameType::emulation);
        dialog->setConsoleText(QStringLiteral("nes"));
        dialog->setTitle(QStringLiteral("Metroid"));
        QVERIFY(!dialog->confirm());  // neither an emulator nor a ROM
        answerNextDialog(QStringLiteral("/roms/Metroid (USA).nes"));
        dialog->pickRom();
        QVERIFY(dialog->confirm());
        Game *game = TestEnvironment::games()->at(0);
        QCOMPARE(game->console(), QStringLiteral("Famicom"));
        QCOMPARE(game->executablePath(), QString());
        QCOMPARE(game->description(), QStringLiteral("An Emulated Game."));
        QVERIFY(DataService::settings()->emulators().isEmpty());  // nothing to remember
    }

    void confirmedPcGameGoesFirstWithItsDefaults()
    {
        TestEnvironment::writeConfig({{QStringLiteral("placeholderBaseUrl"), QStringLiteral("https://img.example")}});
        dialog->setTitle(QStringLiteral("Old"));
        answerNextDialog(QStringLiteral("/games/old.exe"));
        dialog->pickExecutable();
        QVERIFY(dialog->confirm());

        dialog->reset();
        dialog->setTitle(QStringLiteral("A & B"));
        answerNextDialog(QStringLiteral("/games/ab/ab.exe"));
        dialog->pickExecutable();
        QVERIFY(dialog->confirm());

        QCOMPARE(TestEnvironment::games()->count(), 2);
        Game *game = TestEnvironment::games()->at(0);
        QCOMPARE(QString::fromStdString(game->toJson().dump()),
                 QStringLiteral(R"({"title":"A & B","console":"PC","imagePath":)"
                                R"("https://img.example/400x600/1E1E2E/00E5FF/png?text=A%20%26%20B",)"
                                R"("description":"A local PC Game.","executablePath":"/games/ab/ab.exe","romPath":"",)"
                                R"("type":0,"isCustomImage":false,"playtime":"0h 0m","tags":["PC","Manual Add"]})"));
        QCOMPARE(shell->statusMessage(), QStringLiteral("Added A & B."));
        QVERIFY(DataService::settings()->emulators().isEmpty());
    }

    void confirmedEmulatedGameRemembersItsEmulator()
    {
        dialog->chooseType(GameType::emulation);
        dialog->setTitle(QStringLiteral("Moon Hopper"));
        answerNextDialog(QStringLiteral("/emu/emu.exe"));
        dialog->pickExecutable();
        QVERIFY(dialog->confirm());  // no console name, no ROM

        Game *game = TestEnvironment::games()->at(0);
        QCOMPARE(game->console(), QStringLiteral("Unknown"));
        QCOMPARE(game->tags(), QStringList({"Unknown", "Manual Add"}));
        QCOMPARE(game->description(), QStringLiteral("An Emulated Game.\nEmulator: /emu/emu.exe"));
        QCOMPARE(game->romPath(), QString());
        QCOMPARE(game->type(), GameType::emulation);
        QCOMPARE(DataService::settings()->emulators(),
                 Settings::EmulatorMap({{QStringLiteral("Unknown"), QStringLiteral("/emu/emu.exe")}}));

        dialog->reset();
        dialog->chooseType(GameType::emulation);
        dialog->setConsoleText(QStringLiteral("Mystery Box"));
        QCOMPARE(dialog->executablePath(), QString());
        dialog->setConsoleText(QString());
        QCOMPARE(dialog->executablePath(), QStringLiteral("/emu/emu.exe"));
    }
};

QUELO_TEST(AddGameDialogStateTest)
#include "AddGameDialogStateTest.moc"
