#include "DataService.h"
#include "GameSettingsState.h"
#include "QueloAudio.h"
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
        DataService::library()->append(game);
        DataService::saveLibrary();
        editor.setGame(game);
        editor.showEditSettings();
    }
};

// The first game as a restarted program would read it from the store.
const Game *storedGame()
{
    TestEnvironment::reopenStore();
    return DataService::library()->at(0);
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
};

QUELO_TEST(GameSettingsStateTest)
#include "GameSettingsStateTest.moc"
