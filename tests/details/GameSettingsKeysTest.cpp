/*
 * Plays each scenario twice, by key presses and by taps on a virtual controller, through the same
 * helpers, and checks both the editor on the screen and the library file on disk. The harness
 * gives the ring's place as "<zone> <index>", and the helpers steer by that text: step() sends one
 * input, moveTo() repeats it until the ring is on its target. Each input has games of its own, so
 * a choice stored in one run is not already made in the other. Window and controller are shared,
 * and cleanup() closes what a test left open.
 */
#include "model/DataService.h"
#include "model/EmulatorSetup.h"
#include "model/Game.h"
#include "platform/Paths.h"
#include "shell/QueloShellState.h"
#include "TestEnvironment.h"
#include "TestRegistry.h"
#include "UiHarness.h"
#include "VirtualGamepad.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using Button = GamepadInput::Button;

namespace {
// The stored game of that title, as the next start reads it.
QJsonObject storedGame(const QString &title)
{
    // Pending saves go to disk first; otherwise the file could still hold the state from before
    // the choice.
    DataService::flush();
    QFile file(Paths::storeDir() + QStringLiteral("/myLibrary.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    for (const QJsonValue &game : QJsonDocument::fromJson(file.readAll()).array()) {
        if (game[QStringLiteral("title")].toString() == title)
            return game.toObject();
    }
    // Reached when no game has the title. Fields of an empty object read as empty strings, so a
    // missing game shows up as a failed compare in the test.
    return {};
}

// The place of the option with that id in a list of the settings (each option a map with an id).
int optionIndex(const QVariantList &options, const QString &id)
{
    for (int i = 0; i < options.size(); ++i) {
        if (options.at(i).toMap().value(QStringLiteral("id")).toString() == id)
            return i;
    }
    // The tests ask for an index above 0, which rules out a missing option as well as the first
    // entry, where the ring starts.
    return -1;
}
}

// The lists of a game's settings (its system, its emulator, a Windows program's compatibility
// tool) chosen in the real window by the keyboard and by the controller alone: the ring goes into
// the open list, moves through it, and Enter (A) chooses and stores the choice.
class GameSettingsKeysTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<UiHarness> ui;
    // Declared after ui and reset before it in cleanupTestCase(), so the controller goes while the
    // window is still there.
    std::unique_ptr<VirtualGamepad> pad;
    QueloShellState *shell = nullptr;
    QObject *editor = nullptr;  // the settings of the game whose details are open

    // One step of the player, by the keyboard or by the controller.
    enum class Step { down, up, choose, back };
    void step(const QString &input, Step step)
    {
        // The input is the text of the data row; anything other than "controller" means the
        // keyboard.
        if (input == QLatin1String("controller")) {
            static const QMap<Step, Button> buttons{{Step::down, Button::dpadDown}, {Step::up, Button::dpadUp},
                                                    {Step::choose, Button::a}, {Step::back, Button::b}};
            // Held for 40 ms instead of the default 60. tap() processes events meanwhile, so the
            // window can react before step() returns.
            pad->tap(buttons.value(step), 40);
        } else {
            static const QMap<Step, Qt::Key> keys{{Step::down, Qt::Key_Down}, {Step::up, Qt::Key_Up},
                                                  {Step::choose, Qt::Key_Return}, {Step::back, Qt::Key_Escape}};
            ui->press(keys.value(step));
        }
    }
    // Moves the ring down or up in its list until it is on `target` ("<zone> <index>").
    bool moveTo(const QString &input, const QString &target)
    {
        // "gameSettingsDialog 4" splits into the zone gameSettingsDialog and the index 4.
        const QString zone = target.section(QLatin1Char(' '), 0, 0);
        const int index = target.section(QLatin1Char(' '), 1).toInt();
        // The ring's place is read again before each step, so the direction is right even after a
        // jump past the target: from index 2 to 5 it goes down three times, and from 6 it would go
        // up once. The limit of 80 ends the loop if the ring is stuck.
        for (int tries = 0; tries < 80 && ui->focusedItem() != target; ++tries) {
            // Indexes compare within one zone alone, so a ring that has left the list ends the
            // search.
            if (ui->focusedItem().section(QLatin1Char(' '), 0, 0) != zone)
                return false;
            step(input, ui->focusedItem().section(QLatin1Char(' '), 1).toInt() < index ? Step::down : Step::up);
        }
        // Also false when the 80 steps ran out before the target was reached.
        return ui->focusedItem() == target;
    }
    void openSettingsOf(const QString &title)
    {
        for (int i = 0; i < TestEnvironment::games()->count(); ++i) {
            if (TestEnvironment::games()->at(i)->title() == title)
                shell->openDetails(TestEnvironment::games()->at(i));
        }
        QVERIFY(ui->waitUntilShown(QStringLiteral("detailSettingsButton")));
        QVERIFY(ui->click(QStringLiteral("detailSettingsButton")));
        QVERIFY(ui->waitUntilShown(QStringLiteral("gameSettingsDialog")));
        // Waits for the ring to be on the dialog's first place, since the moves that follow start
        // from there.
        QTRY_COMPARE(ui->focusedItem(), QStringLiteral("gameSettingsDialog 0"));
        // Looked up at each opening, because the details panel is gone after closeSettings() and a
        // pointer from an earlier opening may be stale.
        editor = ui->find(QStringLiteral("gameSettingsState"));
        QVERIFY(editor);
    }
    void closeSettings(const QString &input)
    {
        // Back closes the dialog alone, so the details are closed through the shell. The wait for
        // the panel to go keeps the next opening from finding the old one.
        step(input, Step::back);
        QTRY_VERIFY(!ui->property(QStringLiteral("gameSettingsDialog"), "visible").toBool());
        shell->closeDetails();
        QTRY_VERIFY(!ui->item(QStringLiteral("detailPanel")));
    }
    // The ring is drawn on that item (a person presses Enter on what they see).
    bool ringShownOn(const QString &name) const
    {
        // Options have a focusRing of their own, so the ring is looked for below the named item.
        // isVisible() is false when a parent is hidden too, and a missing item or ring counts as
        // not shown.
        QQuickItem *item = ui->item(name);
        QQuickItem *ring = item ? item->findChild<QQuickItem *>(QStringLiteral("focusRing")) : nullptr;
        return ring && ring->isVisible();
    }
    // The list has the name of its choice with "List" added: "gameSettingsSystem" leads to
    // gameSettingsSystemList.
    bool listOpen(const char *choice) const
    {
        return ui->property(QLatin1String(choice) + QStringLiteral("List"), "opened").toBool();
    }

private slots:
    void initTestCase()
    {
        DataService::settings()->setUserName(QStringLiteral("Mira"));
        // Entered in the settings before load() is called, so the lists have known entries: mgba
        // is picked in the first test and wine in the second.
        DataService::settings()->setFoundEmulators(QStringLiteral(
            R"([{"id":"retroarch","program":"/usr/bin/retroarch","how":"PATH","cores":["/usr/lib/x86_64-linux-gnu/libretro/mgba_libretro.so"]},)"
            R"({"id":"mgba","program":"/usr/games/mgba-qt","how":"PATH"},{"id":"mednafen","program":"/usr/games/mednafen","how":"PATH"},)"
            R"({"id":"wine","program":"/usr/bin/wine","how":"PATH"},{"id":"umu","program":"/usr/bin/umu-run","how":"PATH"}])"));
        EmulatorSetup::instance()->load(EmulatorFinder::Places{});
        for (const QString &input : {QStringLiteral("keyboard"), QStringLiteral("controller")}) {
            Game::Fields rom;
            rom.title = QStringLiteral("Metroid Fusion ") + input;
            // Starts as Gameboy although the file is a .gba, so choosing Game Boy Advance in the
            // test is a real change.
            rom.console = QStringLiteral("Gameboy");
            rom.type = GameType::emulation;
            rom.romPath = QStringLiteral("/roms/gba/Metroid Fusion (USA).gba");
            TestEnvironment::games()->append(new Game(rom));
            Game::Fields windows;
            windows.title = QStringLiteral("Lantern Fall ") + input;
            windows.console = QStringLiteral("PC");
            // The .exe is a Windows program, for which the editor has to offer the list of
            // compatibility tools.
            windows.executablePath = QStringLiteral("/games/Lantern Fall/Lantern Fall.exe");
            TestEnvironment::games()->append(new Game(windows));
        }
        // Stored before the window is made, so the games are there when it starts.
        TestEnvironment::storeLibrary();
        ui = std::make_unique<UiHarness>();
        pad = std::make_unique<VirtualGamepad>();
        QVERIFY(ui->waitUntilReady());
        shell = qobject_cast<QueloShellState *>(ui->find(QStringLiteral("shellState")));
        QVERIFY(shell);
    }
    void cleanupTestCase()
    {
        pad.reset();
        ui.reset();
    }

    // A failed test leaves no list, dialog or details open for the next.
    void cleanup()
    {
        // An open list can take one Escape and the dialog the next, which leaves one to spare.
        // Each press gets up to a second to take effect, and the loop then checks the dialog
        // again, so the wait's own result is not needed.
        for (int i = 0; i < 3 && ui->property(QStringLiteral("gameSettingsDialog"), "visible").toBool(); ++i) {
            ui->press(Qt::Key_Escape);
            UiHarness::waitFor([this] { return !ui->property(QStringLiteral("gameSettingsDialog"), "visible").toBool(); }, 1000);
        }
        if (shell->selectedGame())
            shell->closeDetails();
        QTRY_VERIFY(!ui->item(QStringLiteral("detailPanel")));
    }

    void systemAndEmulatorAreChosenFromTheirLists_data()
    {
        QTest::addColumn<QString>("input");
        QTest::newRow("keyboard") << QStringLiteral("keyboard");
        QTest::newRow("controller") << QStringLiteral("controller");
    }
    void systemAndEmulatorAreChosenFromTheirLists()
    {
        QFETCH(QString, input);
        const QString title = QStringLiteral("Metroid Fusion ") + input;
        openSettingsOf(title);
        const QStringList systems = editor->property("systemNames").toStringList();
        // Looked up by name, so the test holds when systems are added or reordered.
        const int gameBoy = int(systems.indexOf(QStringLiteral("Gameboy")));
        const int advance = int(systems.indexOf(QStringLiteral("Game Boy Advance")));
        // Both have to exist and differ, or moving between them would prove nothing.
        QVERIFY(gameBoy >= 0 && advance >= 0 && gameBoy != advance);

        // Down to the system; Enter opens its list with the ring on the game's system.
        QVERIFY(moveTo(input, QStringLiteral("gameSettingsDialog 4")));
        step(input, Step::choose);
        QTRY_VERIFY(listOpen("gameSettingsSystem"));
        // An open list is not enough: the ring has to have moved into it before the next step is
        // sent.
        QTRY_COMPARE(ui->focusedItem(), QStringLiteral("gameSettingsSystemList %1").arg(gameBoy));
        QVERIFY(ui->item(QStringLiteral("gameSettingsSystemOption_%1").arg(gameBoy))->findChild<QQuickItem *>(QStringLiteral("focusRing"))->isVisible());
        QVERIFY(moveTo(input, QStringLiteral("gameSettingsSystemList %1").arg(advance)));
        QTRY_VERIFY(ringShownOn(QStringLiteral("gameSettingsSystemOption_%1").arg(advance)));
        // The option the ring is on is in sight in the list.
        QQuickItem *option = ui->item(QStringLiteral("gameSettingsSystemOption_%1").arg(advance));
        QVERIFY(option && option->isVisible());
        // An option's parent is the content that scrolls, and that one's parent is the list
        // itself, the area in sight.
        QQuickItem *list = option->parentItem()->parentItem();
        const QRectF inList = option->mapRectToItem(list, QRectF(0, 0, option->width(), option->height()));
        // Half a pixel of rounding is allowed at either end: in a list 240 high, an option ending
        // at 240.4 still passes, one ending at 241 does not.
        QVERIFY2(inList.top() >= -0.5 && inList.bottom() <= list->height() + 0.5,
                 qPrintable(QStringLiteral("%1 to %2 of %3").arg(inList.top()).arg(inList.bottom()).arg(list->height())));
        step(input, Step::choose);
        QTRY_VERIFY(!listOpen("gameSettingsSystem"));
        QCOMPARE(ui->property(QStringLiteral("gameSettingsSystem"), "displayText").toString(), QStringLiteral("Game Boy Advance"));
        // Choosing an option stores it at once; nothing in the dialog has been confirmed.
        QCOMPARE(storedGame(title)[QStringLiteral("console")].toString(), QStringLiteral("Game Boy Advance"));
        // The ring is back on the system, in the dialog that stayed open.
        QTRY_COMPARE(ui->focusedItem(), QStringLiteral("gameSettingsDialog 4"));

        // The emulator: Back in an open list closes it and changes nothing.
        const int mgba = optionIndex(editor->property("emulatorOptions").toList(), QStringLiteral("mgba"));
        // Has to be below the first entry, or choosing it would change nothing. The options were
        // read after the system changed, as they may depend on it.
        QVERIFY(mgba > 0);
        step(input, Step::down);
        QCOMPARE(ui->focusedItem(), QStringLiteral("gameSettingsDialog 5"));
        step(input, Step::choose);
        QTRY_COMPARE(ui->focusedItem(), QStringLiteral("gameSettingsEmulatorList 0"));  // the system's choice
        // Moves off the first entry before going back, so that the index still being 0 below shows
        // that moving the ring alone chooses nothing.
        step(input, Step::down);
        step(input, Step::back);
        QTRY_VERIFY(!listOpen("gameSettingsEmulator"));
        QTRY_COMPARE(ui->focusedItem(), QStringLiteral("gameSettingsDialog 5"));
        // Back was used up by the list and did not reach the dialog around it.
        QVERIFY(ui->property(QStringLiteral("gameSettingsDialog"), "opened").toBool());
        QCOMPARE(editor->property("emulatorIndex").toInt(), 0);

        step(input, Step::choose);
        QTRY_COMPARE(ui->focusedItem(), QStringLiteral("gameSettingsEmulatorList 0"));
        QVERIFY(moveTo(input, QStringLiteral("gameSettingsEmulatorList %1").arg(mgba)));
        QTRY_VERIFY(ringShownOn(QStringLiteral("gameSettingsEmulatorOption_%1").arg(mgba)));
        step(input, Step::choose);
        QTRY_VERIFY(!listOpen("gameSettingsEmulator"));
        // The editor's own index and the file on disk have to agree on the choice.
        QCOMPARE(editor->property("emulatorIndex").toInt(), mgba);
        QCOMPARE(storedGame(title)[QStringLiteral("emulator")].toString(), QStringLiteral("mgba"));
        closeSettings(input);
    }

    void aWindowsProgramsToolIsChosenFromItsList_data()
    {
        QTest::addColumn<QString>("input");
        QTest::newRow("keyboard") << QStringLiteral("keyboard");
        QTest::newRow("controller") << QStringLiteral("controller");
    }
    void aWindowsProgramsToolIsChosenFromItsList()
    {
        QFETCH(QString, input);
        const QString title = QStringLiteral("Lantern Fall ") + input;
        openSettingsOf(title);
        QVERIFY(editor->property("needsCompatibilityTool").toBool());
        const int wine = optionIndex(editor->property("toolOptions").toList(), QStringLiteral("wine"));
        QVERIFY(wine > 0);

        // After the working folder, before the extra arguments.
        QVERIFY(moveTo(input, QStringLiteral("gameSettingsDialog 6")));
        // A text field takes the keyboard focus together with the ring.
        QVERIFY(ui->item(QStringLiteral("gameSettingsArguments"))->hasActiveFocus());
        // Up has to lead out of the text field although it holds the focus. The tool is thereby
        // reached from below, which shows it stands right before the arguments.
        step(input, Step::up);
        QCOMPARE(ui->focusedItem(), QStringLiteral("gameSettingsDialog 5"));
        QVERIFY(ui->item(QStringLiteral("gameSettingsTool"))->findChild<QQuickItem *>(QStringLiteral("focusRing"))->isVisible());
        step(input, Step::choose);
        QTRY_VERIFY(listOpen("gameSettingsTool"));
        // No tool has been chosen for this game yet, so the ring starts on the first entry.
        QTRY_COMPARE(ui->focusedItem(), QStringLiteral("gameSettingsToolList 0"));
        QVERIFY(moveTo(input, QStringLiteral("gameSettingsToolList %1").arg(wine)));
        QTRY_VERIFY(ringShownOn(QStringLiteral("gameSettingsToolOption_%1").arg(wine)));
        step(input, Step::choose);
        QTRY_VERIFY(!listOpen("gameSettingsTool"));
        QCOMPARE(editor->property("toolIndex").toInt(), wine);
        // Stored by its id, not by its place in the list, and again without a confirm.
        QCOMPARE(storedGame(title)[QStringLiteral("compatibilityTool")].toString(), QStringLiteral("wine"));
        closeSettings(input);
    }
};

QUELO_TEST(GameSettingsKeysTest)
#include "GameSettingsKeysTest.moc"
