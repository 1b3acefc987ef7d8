#include "TestEnvironment.h"
#include "model/DataService.h"
#include "FakeFileDialogs.h"
#include "model/Game.h"
#include "LaunchProbe.h"
#include "platform/QueloAudio.h"
#include "SteamGridFixture.h"
#include "TestRegistry.h"
#include "UiHarness.h"

#include <QTest>

// A new user's road on the real screen: add a PC game with a cover from SteamGridDB (a local
// server), then play it with quick launch on until the game ends by itself.
class AddAndPlayFlowTest : public QObject
{
    Q_OBJECT

private slots:
    void addAGameWithACoverAndPlayIt()
    {
        SteamGridFixture api;
        const QString cover = api.servePicture("/covers/1.png", SteamGridFixture::coverPng(QStringLiteral("One"), Qt::blue, Qt::black));
        api.serveGame("Lantern%20Fall", 3, {cover});
        DataService::settings()->setUserName(QStringLiteral("Mira"));
        DataService::settings()->setQuickLaunch(true);
        ScopedDouble<FakeFileDialogs, FileDialogs> dialogs;
        const LaunchProbe probe{TestEnvironment::makeFolder(QStringLiteral("probe-flow"))};
        const QString game = LaunchProbe::copyTo(TestEnvironment::makeFolder(QStringLiteral("Games/Lantern Fall")),
                                                 QStringLiteral("Lantern Fall.exe"));

        UiHarness ui;
        QVERIFY(ui.waitUntilReady());
        QVERIFY(ui.waitUntilShown(QStringLiteral("addGameButton")));
        QVERIFY(ui.click(QStringLiteral("addGameButton")));
        QTRY_VERIFY(ui.property(QStringLiteral("addGameDialog"), "opened").toBool());

        dialogs.fake.answers << FakeFileDialogs::Prepared{game, {}};
        QVERIFY(ui.click(QStringLiteral("addGameExecutableButton")));
        QCOMPARE(ui.property(QStringLiteral("addGameTitleField"), "text").toString(), QStringLiteral("Lantern Fall"));
        QCOMPARE(ui.property(QStringLiteral("addGameTitleField"), "cursorPosition").toInt(), 12);

        QVERIFY(ui.click(QStringLiteral("findCoverArtButton")));  // Cancel picks nothing
        QTRY_VERIFY(ui.property(QStringLiteral("coverPicker"), "opened").toBool());
        QVERIFY(ui.click(QStringLiteral("coverPickerDismiss")));
        QTRY_VERIFY(!ui.property(QStringLiteral("coverPicker"), "visible").toBool());
        QCOMPARE(ui.property(QStringLiteral("addGameState"), "coverAddress").toString(), QString());

        QVERIFY(ui.click(QStringLiteral("findCoverArtButton")));
        QVERIFY(ui.waitUntilShown(QStringLiteral("coverTile0")));
        QVERIFY(ui.click(QStringLiteral("coverTile0")));
        QTRY_VERIFY(!ui.property(QStringLiteral("coverPicker"), "opened").toBool());
        QCOMPARE(ui.property(QStringLiteral("addGameState"), "coverAddress").toString(), cover);

        QVERIFY(ui.click(QStringLiteral("addGameDialogConfirm")));
        QTRY_COMPARE(TestEnvironment::games()->count(), 1);
        Game *added = TestEnvironment::games()->at(0);
        QCOMPARE(added->title(), QStringLiteral("Lantern Fall"));
        QCOMPARE(added->imagePath(), cover);
        QTRY_COMPARE(ui.property(QStringLiteral("shellState"), "statusMessage").toString(), QStringLiteral("Added Lantern Fall."));
        QTRY_VERIFY(!ui.find(QStringLiteral("addGameDialog")) || !ui.property(QStringLiteral("addGameDialog"), "opened").toBool());

        probe.arm(QStringLiteral("wait"));
        QVERIFY(ui.waitUntilShown(QStringLiteral("gameCard_0")));
        QVERIFY(ui.click(QStringLiteral("gameCard_0")));
        QTRY_VERIFY(probe.hasStarted());
        QVERIFY(ui.item(QStringLiteral("nowPlayingCurtain")));
        QCOMPARE(ui.property(QStringLiteral("curtainTitle"), "text").toString(), QStringLiteral("Lantern Fall"));

        probe.release();
        QTRY_VERIFY(!ui.item(QStringLiteral("nowPlayingCurtain")));
        QCOMPARE(ui.property(QStringLiteral("shellState"), "statusMessage").toString(), QStringLiteral("Ready."));
    }
};

QUELO_TEST(AddAndPlayFlowTest)
#include "AddAndPlayFlowTest.moc"
