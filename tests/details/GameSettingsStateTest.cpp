#include "model/DataService.h"
#include "model/EmulatorSetup.h"
#include "FakeFileDialogs.h"
#include "details/GameSettingsState.h"
#include "platform/QueloAudio.h"
#include "TestEnvironment.h"
#include "TestRegistry.h"

#include <QSignalSpy>
#include <QTest>

namespace {
// One game in a fresh store, and the editor opened on it.
struct EditorFixture {
    Game *game;
    GameSettingsState editor;

    EditorFixture()
    {
        TestEnvironment::freshStore();
        Game::Fields fields;
        fields.title = QStringLiteral("Halo");
        fields.console = QStringLiteral("PC");
        fields.imagePath = QStringLiteral("http://covers.test/old.png");
        fields.executablePath = QStringLiteral("/games/halo.exe");
        game = new Game(fields);
        TestEnvironment::games()->append(game);
        TestEnvironment::storeLibrary();
        editor.setGame(game);
        editor.showEditSettings();
    }
};

// The first game as a restarted program would read it from the store.
const Game *storedGame()
{
    TestEnvironment::reopenStore();
    return TestEnvironment::games()->at(0);
}
}

class GameSettingsStateTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { QueloAudio::resetCounts(); }

    void openingTakesTheTitleAndPlaysTheClick()
    {
        EditorFixture f;
        QVERIFY(f.editor.isOpen());
        QCOMPARE(f.editor.pendingTitle(), QStringLiteral("Halo"));
        QCOMPARE(QueloAudio::count(QueloAudio::Cue::click), 1);
    }

    void renamingThenCancellingKeepsTheTitle()
    {
        EditorFixture f;
        QSignalSpy updated(&f.editor, &GameSettingsState::updated);
        f.editor.setPendingTitle(QStringLiteral("Halo 2"));
        f.editor.dismiss();
        QVERIFY(!f.editor.isOpen());
        QCOMPARE(f.game->title(), QStringLiteral("Halo"));
        QCOMPARE(updated.count(), 0);
        QCOMPARE(storedGame()->title(), QStringLiteral("Halo"));
        f.editor.showEditSettings();
        QCOMPARE(f.editor.pendingTitle(), QStringLiteral("Halo"));
    }

    void saveStoresTheTitleExactlyAsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("new name") << QStringLiteral("Halo: Combat Evolved");
        QTest::newRow("spaces kept") << QStringLiteral("  Halo  ");
        QTest::newRow("empty") << QString();
    }
    void saveStoresTheTitleExactlyAsTyped()
    {
        QFETCH(QString, typed);
        EditorFixture f;
        QSignalSpy titleChanged(f.game, &Game::titleChanged);
        QSignalSpy updated(&f.editor, &GameSettingsState::updated);
        f.editor.setPendingTitle(typed);
        f.editor.save();
        QVERIFY(!f.editor.isOpen());
        QCOMPARE(f.game->title(), typed);
        QCOMPARE(titleChanged.count(), 1);
        QCOMPARE(updated.count(), 1);
        QCOMPARE(QueloAudio::count(QueloAudio::Cue::click), 1);  // only the opening click
        QCOMPARE(storedGame()->title(), typed);
    }

    void serviceCoverIsStoredAtOnceAndKeptByCancel()
    {
        EditorFixture f;
        f.game->setImage(QStringLiteral("/pictures/mine.png"), true);
        QSignalSpy updated(&f.editor, &GameSettingsState::updated);
        f.editor.applyServiceCover(QStringLiteral("https://cdn.test/grid.png"));
        QCOMPARE(f.game->imagePath(), QStringLiteral("https://cdn.test/grid.png"));
        QCOMPARE(f.game->isCustomImage(), false);
        QCOMPARE(updated.count(), 1);
        f.editor.dismiss();
        const Game *stored = storedGame();
        QCOMPARE(stored->imagePath(), QStringLiteral("https://cdn.test/grid.png"));
        QCOMPARE(stored->isCustomImage(), false);
    }

    void localCoverIsStoredAtOnceAndKeptByCancel()
    {
        EditorFixture f;
        ScopedDouble<FakeFileDialogs, FileDialogs> dialogs;
        dialogs.fake.answers << FakeFileDialogs::Prepared{QStringLiteral("/pictures/halo cover.png"), {}};
        QSignalSpy updated(&f.editor, &GameSettingsState::updated);
        f.editor.changeLocalCover();
        QCOMPARE(dialogs.fake.requests.size(), 1);
        QVERIFY(dialogs.fake.requests[0].nameFilters.join(QString()).contains(QStringLiteral("*.png")));
        QCOMPARE(f.game->imagePath(), QStringLiteral("/pictures/halo cover.png"));
        QCOMPARE(f.game->isCustomImage(), true);
        QCOMPARE(updated.count(), 1);
        f.editor.dismiss();
        const Game *stored = storedGame();
        QCOMPARE(stored->imagePath(), QStringLiteral("/pictures/halo cover.png"));
        QCOMPARE(stored->isCustomImage(), true);
        QCOMPARE(DataService::settings()->lastFolder(), QStringLiteral("/pictures"));
    }

    void executableIsStoredAtOnceAndNothingElseChanges()
    {
        EditorFixture f;
        ScopedDouble<FakeFileDialogs, FileDialogs> dialogs;
        dialogs.fake.answers << FakeFileDialogs::Prepared{QStringLiteral("/emulators/new emu.exe"), {}};
        QSignalSpy updated(&f.editor, &GameSettingsState::updated);
        f.editor.setPendingTitle(QStringLiteral("Typed"));
        f.editor.changeExecutable();
        QCOMPARE(f.game->executablePath(), QStringLiteral("/emulators/new emu.exe"));
        QCOMPARE(updated.count(), 0);
        QCOMPARE(f.editor.pendingTitle(), QStringLiteral("Typed"));
        const Game *stored = storedGame();
        QCOMPARE(stored->executablePath(), QStringLiteral("/emulators/new emu.exe"));
        QCOMPARE(stored->title(), QStringLiteral("Halo"));
        QCOMPARE(stored->imagePath(), QStringLiteral("http://covers.test/old.png"));
    }

    void aCancelledPickerChangesAndSavesNothing_data()
    {
        QTest::addColumn<bool>("cover");
        QTest::newRow("local cover") << true;
        QTest::newRow("executable") << false;
    }
    void aCancelledPickerChangesAndSavesNothing()
    {
        QFETCH(bool, cover);
        EditorFixture f;
        ScopedDouble<FakeFileDialogs, FileDialogs> dialogs;  // no prepared answer: cancelled
        f.game->setTitle(QStringLiteral("Unsaved"));  // shows whether anything wrote the library
        QSignalSpy updated(&f.editor, &GameSettingsState::updated);
        if (cover)
            f.editor.changeLocalCover();
        else
            f.editor.changeExecutable();
        QCOMPARE(dialogs.fake.requests.size(), 1);
        QCOMPARE(updated.count(), 0);
        QCOMPARE(f.game->imagePath(), QStringLiteral("http://covers.test/old.png"));
        QCOMPARE(f.game->executablePath(), QStringLiteral("/games/halo.exe"));
        QCOMPARE(storedGame()->title(), QStringLiteral("Halo"));
    }

    void typedTitleSurvivesACoverChangeThenSave()
    {
        EditorFixture f;
        f.editor.setPendingTitle(QStringLiteral("Halo Reach"));
        f.editor.applyServiceCover(QStringLiteral("https://cdn.test/reach.png"));
        QCOMPARE(f.editor.pendingTitle(), QStringLiteral("Halo Reach"));
        QCOMPARE(f.game->title(), QStringLiteral("Halo"));
        f.editor.save();
        const Game *stored = storedGame();
        QCOMPARE(stored->title(), QStringLiteral("Halo Reach"));
        QCOMPARE(stored->imagePath(), QStringLiteral("https://cdn.test/reach.png"));
    }

    void coverSearchUsesTheTrimmedTypedTitleOrTheStoredOne_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("searched");
        QTest::newRow("typed, trimmed") << QStringLiteral("  Halo 3 ") << QStringLiteral("Halo 3");
        QTest::newRow("only spaces") << QStringLiteral("   ") << QStringLiteral("Halo");
        QTest::newRow("empty") << QString() << QStringLiteral("Halo");
    }
    void coverSearchUsesTheTrimmedTypedTitleOrTheStoredOne()
    {
        QFETCH(QString, typed);
        QFETCH(QString, searched);
        EditorFixture f;
        f.editor.setPendingTitle(typed);
        QCOMPARE(f.editor.coverSearchTitle(), searched);
    }

    void anEmulatedGamesSystemEmulatorAndArgumentsAreStored()
    {
        TestEnvironment::freshStore();
        DataService::settings()->setFoundEmulators(QStringLiteral(R"([{"id":"mgba","program":"/usr/games/mgba-qt","how":"PATH"}])"));
        EmulatorSetup::instance()->load(EmulatorFinder::Places{});
        Game::Fields fields;
        fields.title = QStringLiteral("Metroid");
        fields.console = QStringLiteral("Gameboy");
        fields.type = GameType::emulation;
        fields.executablePath = QStringLiteral("/emu/old-emu");
        fields.romPath = QStringLiteral("/roms/Metroid II.gb");
        auto *game = new Game(fields);
        TestEnvironment::games()->append(game);
        GameSettingsState editor;
        editor.setGame(game);
        editor.showEditSettings();
        QVERIFY(editor.isEmulated());
        QCOMPARE(editor.romText(), QStringLiteral("ROM: Metroid II.gb"));
        // The program picked by hand is the game's emulator until another is chosen.
        QCOMPARE(editor.emulatorOptions().at(editor.emulatorIndex()).toMap().value(QStringLiteral("name")).toString(),
                 QStringLiteral("old-emu"));

        editor.chooseSystem(int(editor.systemNames().indexOf(QStringLiteral("Game Boy Advance"))));
        QCOMPARE(game->console(), QStringLiteral("Game Boy Advance"));
        const QVariantList options = editor.emulatorOptions();
        int mgba = -1;
        for (int i = 0; i < options.size(); ++i) {
            if (options.at(i).toMap().value(QStringLiteral("id")) == QStringLiteral("mgba"))
                mgba = i;
        }
        QVERIFY(mgba > 0);
        editor.chooseEmulator(mgba);
        QCOMPARE(editor.emulatorIndex(), mgba);
        editor.setPendingArguments(QStringLiteral("-f \"two words\""));
        QCOMPARE(game->arguments(), QString());  // only Save applies them
        editor.save();

        const Game *stored = storedGame();
        QCOMPARE(stored->console(), QStringLiteral("Game Boy Advance"));
        QCOMPARE(stored->emulator(), QStringLiteral("mgba"));
        QCOMPARE(stored->arguments(), QStringLiteral("-f \"two words\""));
        QCOMPARE(stored->executablePath(), QStringLiteral("/emu/old-emu"));

        // Back to the system's choice: the program picked by hand goes too.
        GameSettingsState again;
        again.setGame(TestEnvironment::games()->at(0));
        again.chooseEmulator(0);
        QCOMPARE(storedGame()->executablePath(), QString());
        QCOMPARE(TestEnvironment::games()->at(0)->emulator(), QString());
    }
};

QUELO_TEST(GameSettingsStateTest)
#include "GameSettingsStateTest.moc"
