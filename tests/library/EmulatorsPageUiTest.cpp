#include "model/DataService.h"
#include "model/EmulatorSetup.h"
#include "shell/QueloShellState.h"
#include "TestEnvironment.h"
#include "TestRegistry.h"
#include "UiHarness.h"

#include <QQuickItem>
#include <QTest>

namespace {
// The place of the option with that id in a list of options (each a map with an id).
int optionIndex(const QVariantList &options, const QString &id)
{
    for (int i = 0; i < options.size(); ++i) {
        if (options.at(i).toMap().value(QStringLiteral("id")).toString() == id)
            return i;
    }
    return -1;
}

// The row of that system on the page, as EmulatorSetup lists them.
int systemRow(const QString &id)
{
    const QVariantList systems = EmulatorSetup::instance()->systems();
    for (int i = 0; i < systems.size(); ++i) {
        if (systems.at(i).toMap().value(QStringLiteral("id")).toString() == id)
            return i;
    }
    return -1;
}
}

// The Emulators page of the control centre in the real window, by the keyboard alone: it shows
// what was found on this machine, and a system's emulator chosen there is stored.
class EmulatorsPageUiTest : public QObject
{
    Q_OBJECT

private slots:
    void aSystemsEmulatorIsChosenByKeysAndStored()
    {
        DataService::settings()->setUserName(QStringLiteral("Mira"));
        DataService::settings()->setFoundEmulators(QStringLiteral(
            R"([{"id":"retroarch","program":"/usr/bin/retroarch","how":"PATH","cores":["/usr/lib/x86_64-linux-gnu/libretro/nestopia_libretro.so",)"
            R"("/usr/lib/x86_64-linux-gnu/libretro/mgba_libretro.so"]},{"id":"mgba","program":"/usr/games/mgba-qt","how":"PATH"},)"
            R"({"id":"mednafen","program":"/usr/games/mednafen","how":"PATH"},{"id":"wine","program":"/usr/bin/wine","how":"PATH"}])"));
        EmulatorSetup *setup = EmulatorSetup::instance();
        setup->load(EmulatorFinder::Places{});
        const int gba = systemRow(QStringLiteral("gba"));
        const int mednafen = optionIndex(setup->systems().at(gba).toMap().value(QStringLiteral("options")).toList(),
                                         QStringLiteral("mednafen"));
        QVERIFY(gba > 4 && mednafen > 0);  // far enough down that the list must scroll to it

        UiHarness ui;
        QVERIFY(ui.waitUntilReady());
        auto *shell = qobject_cast<QueloShellState *>(ui.find(QStringLiteral("shellState")));
        QTRY_COMPARE(ui.focusedItem(), QStringLiteral("libraryControls 0"));

        // Back to the top bar, right to the profile picture: the control centre, down to "Emulators".
        ui.press(Qt::Key_Tab, Qt::ShiftModifier);  // the first key shows the ring
        ui.press(Qt::Key_Tab, Qt::ShiftModifier);
        QTRY_COMPARE(ui.focusedItem().section(QLatin1Char(' '), 0, 0), QStringLiteral("topBar"));
        for (int i = 0; i < 12 && ui.focusedItem() != QStringLiteral("topBar 6"); ++i)
            ui.press(ui.focusedItem().section(QLatin1Char(' '), 1).toInt() < 6 ? Qt::Key_Right : Qt::Key_Left);
        QVERIFY(ui.item(QStringLiteral("profileAvatar"))->findChild<QQuickItem *>(QStringLiteral("focusRing"))->isVisible());
        ui.press(Qt::Key_Return);
        QTRY_VERIFY(shell->showControlCenter());
        QTRY_COMPARE(ui.focusedItem(), QStringLiteral("controlCenter 0"));
        QVERIFY(ui.waitUntilStill());  // as a player, who sees it come in first
        ui.press({Qt::Key_Down, Qt::Key_Down, Qt::Key_Down});
        QCOMPARE(ui.focusedItem(), QStringLiteral("controlCenter 3"));
        ui.press(Qt::Key_Return);
        QVERIFY(ui.waitUntilShown(QStringLiteral("emulatorsDialog")));
        QTRY_COMPARE(ui.focusedItem(), QStringLiteral("emulatorsDialog 0"));

        // What was found: three emulators (Wine is no emulator) and two cores; RetroArch first for
        // the Game Boy Advance.
        QCOMPARE(ui.property(QStringLiteral("emulatorsFoundText"), "text").toString(),
                 QStringLiteral("Emulators found: 3 · RetroArch cores: 2"));
        const QString choice = QStringLiteral("emulatorChoice_gba");

        // Down the systems to the Game Boy Advance, which the list scrolls into sight.
        for (int i = 0; i <= gba; ++i)
            ui.press(Qt::Key_Down);
        QCOMPARE(ui.focusedItem(), QStringLiteral("emulatorsDialog %1").arg(1 + gba));
        QTRY_VERIFY(ui.item(choice));
        QQuickItem *box = ui.item(choice);
        QQuickItem *list = ui.item(QStringLiteral("emulatorsSystemList"));
        const QRectF inList = box->mapRectToItem(list, QRectF(0, 0, box->width(), box->height()));
        QVERIFY2(inList.top() >= -0.5 && inList.bottom() <= list->height() + 0.5,
                 qPrintable(QStringLiteral("%1 to %2 of %3").arg(inList.top()).arg(inList.bottom()).arg(list->height())));
        QVERIFY(box->findChild<QQuickItem *>(QStringLiteral("focusRing"))->isVisible());
        QCOMPARE(box->property("displayText").toString(), QStringLiteral("Usual: RetroArch"));

        // Its list: the ring starts on the usual choice; Mednafen is chosen.
        ui.press(Qt::Key_Return);
        QTRY_VERIFY(ui.property(qPrintable(choice + QStringLiteral("List")), "opened").toBool());
        QTRY_COMPARE(ui.focusedItem(), choice + QStringLiteral("List 0"));
        for (int i = 0; i < mednafen; ++i)
            ui.press(Qt::Key_Down);
        QCOMPARE(ui.focusedItem(), choice + QStringLiteral("List %1").arg(mednafen));
        QTRY_VERIFY(ui.item(choice + QStringLiteral("Option_%1").arg(mednafen))
                    && ui.item(choice + QStringLiteral("Option_%1").arg(mednafen))->findChild<QQuickItem *>(QStringLiteral("focusRing"))->isVisible());
        ui.press(Qt::Key_Return);
        QTRY_VERIFY2(!ui.property(qPrintable(choice + QStringLiteral("List")), "opened").toBool(), qPrintable(ui.focusedItem()));
        QCOMPARE(setup->choices().systemChoices.value(QStringLiteral("gba")), QStringLiteral("mednafen"));
        QTRY_COMPARE(ui.item(choice)->property("displayText").toString(), QStringLiteral("Mednafen"));
        QTRY_COMPARE(ui.focusedItem(), QStringLiteral("emulatorsDialog %1").arg(1 + gba));
        QVERIFY(ui.property(QStringLiteral("emulatorsDialog"), "opened").toBool());

        // Escape closes the page; the choice is what the next start reads.
        ui.press(Qt::Key_Escape);
        QTRY_VERIFY(!ui.property(QStringLiteral("emulatorsDialog"), "opened").toBool());
        DataService::flush();
        setup->load(EmulatorFinder::Places{});
        QCOMPARE(setup->choices().systemChoices.value(QStringLiteral("gba")), QStringLiteral("mednafen"));
        QCOMPARE(setup->choices().systemChoices.size(), 1);
    }
};

QUELO_TEST(EmulatorsPageUiTest)
#include "EmulatorsPageUiTest.moc"
