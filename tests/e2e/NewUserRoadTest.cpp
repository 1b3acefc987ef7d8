#include "LayoutTwin.h"
#include "LocalHttpServer.h"
#include "platform/Paths.h"
#include "QueloProcess.h"
#include "RoadDriver.h"
#include "SteamGridFixture.h"
#include "StoredFiles.h"
#include "TestEnvironment.h"
#include "TestRegistry.h"
#include "X11Desktop.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <memory>

// A step of the road; a failure says what the program did not show, and what it printed.
#define ON_ROAD(step) QVERIFY2(road.step, qPrintable(road.problem()))

// The built program as a new user meets it: first start, onboarding, adding an emulated game with
// a cover from SteamGridDB (a local server), playing it until the emulator ends, writing a note and
// quitting; then what was stored, and a second start that finds it all again. Everything happens
// through real input on the real window and the program's own file dialogs.
class NewUserRoadTest : public QObject
{
    Q_OBJECT

    static constexpr const char *programApiKey = "fedcba9876543210fedcba9876543210";

    SteamGridFixture api;  // the twin's configuration points at it too, with another key
    QString emulator;
    QString rom;
    QString programProbe;  // where the emulator started by the program writes
    QString twinProbe;
    QString cover;
    std::unique_ptr<QueloProcess> program;
    QDateTime firstStart;
    QHash<QString, QByteArray> storedAfterFirstRun;

    static QString artifactDir() { return QStringLiteral(QUELO_E2E_ARTIFACT_DIR); }

    static void release(const QString &probeDir)
    {
        QFile file(probeDir + QStringLiteral("/release"));
        file.open(QIODevice::WriteOnly);
    }

    // The twin on the part of the screen left and above the program's window.
    std::unique_ptr<LayoutTwin> makeTwin() const
    {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QPoint programPlace((screen.width() - 1280) / 2, (screen.height() - 720) / 2);
        return std::make_unique<LayoutTwin>(programPlace - QPoint(1280, 720));
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(), "xdotool is missing (scripts/packages.sh installs it)");
        QDir(artifactDir()).removeRecursively();
        qInfo().noquote() << "Screenshots of each step:" << artifactDir();

        const QString emulatorFolder = TestEnvironment::makeFolder(QStringLiteral("Emulators/Emu Two"));
        emulator = emulatorFolder + QStringLiteral("/emutwo");
        QVERIFY(QFile::copy(QStringLiteral(QUELO_HELPER_DIR "/launch_probe"), emulator));
        rom = TestEnvironment::makeFolder(QStringLiteral("ROMs/PlayStation 2")) + QStringLiteral("/Crystal Caves (USA).iso");
        QFile romFile(rom);
        QVERIFY(romFile.open(QIODevice::WriteOnly));
        romFile.write(QByteArray(4096, 'r'));
        romFile.close();

        // Two covers; the road picks the second, so the stored address shows the click hit its tile.
        const QString first = api.servePicture("/covers/crystal-1.png", SteamGridFixture::coverPng(QStringLiteral("One"), Qt::darkRed, Qt::black));
        cover = api.servePicture("/covers/crystal-2.png", SteamGridFixture::coverPng(QStringLiteral("Two"), Qt::darkCyan, Qt::black));
        api.serveGame("Crystal%20Caves", 42, {first, cover});

        programProbe = TestEnvironment::makeFolder(QStringLiteral("probe-program"));
        twinProbe = TestEnvironment::makeFolder(QStringLiteral("probe-twin"));
        qputenv("QUELO_PROBE_DIR", twinProbe.toLocal8Bit());
        qputenv("QUELO_PROBE_MODE", "wait");

        program = std::make_unique<QueloProcess>(TestEnvironment::makeFolder(QStringLiteral("home")));
        program->writeConfig({{QStringLiteral("steamGridBaseUrl"), api.server.url(QStringLiteral("/api/v2")).toString()},
                              {QStringLiteral("steamGridApiKey"), QString::fromLatin1(programApiKey)}});
        program->setEnvironment(QStringLiteral("QUELO_PROBE_DIR"), programProbe);
        program->setEnvironment(QStringLiteral("QUELO_PROBE_MODE"), QStringLiteral("wait"));
    }

    // A step that failed leaves the program where it stopped; the next starts it afresh.
    void cleanup() { program->kill(); }

    // Emulators still waiting for their release (after a failed step) end.
    void cleanupTestCase()
    {
        release(programProbe);
        release(twinProbe);
    }

    void firstStartAddsPlaysAndTakesANote()
    {
        const std::unique_ptr<LayoutTwin> twin = makeTwin();
        RoadDriver road(*program, *twin, artifactDir());
        firstStart = QDateTime::currentDateTime().addSecs(-1);
        QVERIFY2(program->start(), program->output().constData());
        road.keep(QStringLiteral("splash"));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(program->frame().size(), QSize(1280, 720));
        QCOMPARE(program->frame().center(), screen.center());

        ON_ROAD(press(QStringLiteral("getStartedButton"), QStringLiteral("welcome")));
        ON_ROAD(typeInto(QStringLiteral("onboardingNameField"), QStringLiteral("Mira"), QStringLiteral("name-page")));
        ON_ROAD(showsSame(QStringLiteral("nameContinueButton")));
        road.keep(QStringLiteral("name-typed"));
        road.pressKey(QStringLiteral("Return"), Qt::Key_Return);
        ON_ROAD(press(QStringLiteral("pictureSkipButton"), QStringLiteral("picture-page")));
        ON_ROAD(press(QStringLiteral("enterQueloButton"), QStringLiteral("finish-page")));
        QTRY_COMPARE_WITH_TIMEOUT(StoredFiles(program->storeDir()).setting(QStringLiteral("userName")), QStringLiteral("Mira"), 10000);

        ON_ROAD(press(QStringLiteral("addGameButton"), QStringLiteral("library-empty")));
        ON_ROAD(press(QStringLiteral("modeEmulation"), QStringLiteral("add-game-dialog")));
        ON_ROAD(typeInto(QStringLiteral("addGameConsoleField"), QStringLiteral("ps2"), QStringLiteral("emulation-mode")));
        ON_ROAD(chooseFile(QStringLiteral("addGameExecutableButton"), emulator, QStringLiteral("console-typed")));
        ON_ROAD(chooseFile(QStringLiteral("addGameRomButton"), rom, QStringLiteral("emulator-chosen")));
        ON_ROAD(press(QStringLiteral("findCoverArtButton"), QStringLiteral("rom-chosen")));
        ON_ROAD(press(QStringLiteral("coverTile1"), QStringLiteral("covers-found")));
        ON_ROAD(press(QStringLiteral("addGameDialogConfirm"), QStringLiteral("cover-chosen")));
        QTRY_COMPARE_WITH_TIMEOUT(StoredFiles(program->storeDir()).list(QStringLiteral("myLibrary")).size(), 1, 10000);

        ON_ROAD(press(QStringLiteral("gameCard_0"), QStringLiteral("game-added")));
        ON_ROAD(press(QStringLiteral("detailPlayButton"), QStringLiteral("details")));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(programProbe + QStringLiteral("/record.txt")), 15000);
        ON_ROAD(showsSame(QStringLiteral("returnToQueloButton")));
        road.keep(QStringLiteral("now-playing"));
        release(programProbe);
        release(twinProbe);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(programProbe + QStringLiteral("/ended")), 15000);
        QTRY_COMPARE(twin->ui().property(QStringLiteral("shellState"), "statusMessage").toString(), QStringLiteral("Ready."));
        ON_ROAD(showsSame(QStringLiteral("statusPill")));

        ON_ROAD(press(QStringLiteral("dockItem3"), QStringLiteral("game-ended")));
        ON_ROAD(press(QStringLiteral("newNoteButton"), QStringLiteral("notes-page")));
        ON_ROAD(typeInto(QStringLiteral("noteTitleField"), QStringLiteral("Boss route"), QStringLiteral("note-dialog")));
        ON_ROAD(typeInto(QStringLiteral("noteContentField"), QStringLiteral("Left door after the crystal bridge."), QStringLiteral("note-titled")));
        ON_ROAD(press(QStringLiteral("noteSaveButton"), QStringLiteral("note-written")));
        QTRY_COMPARE_WITH_TIMEOUT(StoredFiles(program->storeDir()).list(QStringLiteral("myNotes")).size(), 1, 10000);

        ON_ROAD(press(QStringLiteral("profileAvatar"), QStringLiteral("note-saved")));
        ON_ROAD(press(QStringLiteral("quitButton"), QStringLiteral("control-centre")));
        QVERIFY2(program->waitForExit(), "the program did not end on \"Quit Quelo\"");
        QCOMPARE(program->exitStatus(), QProcess::NormalExit);
        QCOMPARE(program->exitCode(), 0);
        QVERIFY2(program->qmlWarnings().isEmpty(), qPrintable(program->qmlWarnings().join(QLatin1Char('\n'))));
    }

    void storeHoldsWhatTheUserDid()
    {
        const StoredFiles store(program->storeDir());
        QCOMPARE(QDir(store.dir).entryList(QDir::Files, QDir::Name),
                 QStringList({QStringLiteral("myLibrary.json"), QStringLiteral("myNotes.json"), QStringLiteral("settings.json")}));
        QVERIFY2(!QDir(program->storeDir() + QStringLiteral("/../store-backups")).exists(), "a stored value could not be read back");

        QCOMPARE(store.setting(QStringLiteral("userName")), QStringLiteral("Mira"));
        QCOMPARE(store.setting(QStringLiteral("profilePic")), QString());
        QCOMPARE(store.setting(QStringLiteral("lastFolder")), QFileInfo(rom).path());
        QCOMPARE(store.setting(QStringLiteral("emulators")), QStringLiteral("{\"PlayStation 2\":\"%1\"}").arg(emulator));

        // Compact JSON, keys in the records' order.
        const QString game = QStringLiteral("[{\"title\":\"Crystal Caves\",\"console\":\"PlayStation 2\",\"imagePath\":\"%1\","
                                            "\"description\":\"An Emulated Game.\\nEmulator: %2\",\"executablePath\":\"%2\","
                                            "\"romPath\":\"%3\",\"type\":1,\"isCustomImage\":false,\"playtime\":\"0h 0m\","
                                            "\"tags\":[\"PlayStation 2\",\"Manual Add\"]}]")
                                 .arg(cover, emulator, rom);
        QCOMPARE(QString::fromUtf8(store.raw(QStringLiteral("myLibrary.json"))), game);

        const QJsonArray notes = store.list(QStringLiteral("myNotes"));
        QCOMPARE(notes.size(), 1);
        const QJsonObject note = notes.first().toObject();
        QCOMPARE(note.keys(), QStringList({QStringLiteral("content"), QStringLiteral("lastModified"), QStringLiteral("title")}));
        QCOMPARE(note.value(QStringLiteral("title")).toString(), QStringLiteral("Boss route"));
        QCOMPARE(note.value(QStringLiteral("content")).toString(), QStringLiteral("Left door after the crystal bridge."));
        const QDateTime written = QDateTime::fromString(note.value(QStringLiteral("lastModified")).toString(), Qt::ISODateWithMs);
        QVERIFY2(written >= firstStart && written <= QDateTime::currentDateTime(), qPrintable(note.value(QStringLiteral("lastModified")).toString()));

        // The emulator got the ROM as its one argument and ran in its own folder.
        QFile record(programProbe + QStringLiteral("/record.txt"));
        QVERIFY(record.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromLocal8Bit(record.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.mid(1), QStringList({QFileInfo(emulator).path(), rom}));

        // The program asked the service with the key from its own configuration.
        const QByteArray bearer = QByteArray("Bearer ") + programApiKey;
        QStringList asked;
        for (const LocalHttpServer::Request &request : api.server.requests()) {
            if (request.header("Authorization") == bearer)
                asked << QString::fromLatin1(request.target);
        }
        QVERIFY2(asked.contains(QString::fromLatin1(SteamGridFixture::searchTarget("Crystal%20Caves"))), qPrintable(asked.join(QLatin1Char(' '))));
        QVERIFY2(asked.contains(QString::fromLatin1(SteamGridFixture::gridsTarget(42))), qPrintable(asked.join(QLatin1Char(' '))));

        // Nothing went wrong: the log tells only what was installed, how the game was started and how it ended.
        QStringList problems = QString::fromUtf8(program->diagnosticLog()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        problems.removeIf([](const QString &line) {
            return line.startsWith(QLatin1StringView("Starting game: ")) || line.startsWith(QLatin1StringView("Game ended: "))
                || line.startsWith(QLatin1StringView("Emulators found: "));
        });
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));

        for (const QString &name : QDir(store.dir).entryList(QDir::Files))
            storedAfterFirstRun.insert(name, store.raw(name));
    }

    void secondStartFindsEverything()
    {
        // The twin reads a copy of what the program stored, so it shows what the program should.
        TestEnvironment::freshStore();
        for (auto it = storedAfterFirstRun.cbegin(); it != storedAfterFirstRun.cend(); ++it) {
            QFile copy(Paths::storeDir() + QLatin1Char('/') + it.key());
            QVERIFY(copy.open(QIODevice::WriteOnly));
            copy.write(it.value());
        }
        TestEnvironment::reopenStore();
        const std::unique_ptr<LayoutTwin> twin = makeTwin();
        RoadDriver road(*program, *twin, artifactDir());

        QVERIFY2(program->start(), program->output().constData());
        road.keep(QStringLiteral("second-start"));
        ON_ROAD(showsSame(QStringLiteral("gameCard_0")));
        ON_ROAD(press(QStringLiteral("addGameButton"), QStringLiteral("game-still-there")));
        ON_ROAD(press(QStringLiteral("modeEmulation"), QStringLiteral("add-game-again")));
        ON_ROAD(typeInto(QStringLiteral("addGameConsoleField"), QStringLiteral("ps2"), QStringLiteral("emulation-again")));
        ON_ROAD(showsSame(QStringLiteral("addGameExecutableSelected")));
        road.keep(QStringLiteral("emulator-remembered"));
        road.pressKey(QStringLiteral("Escape"), Qt::Key_Escape);
        ON_ROAD(press(QStringLiteral("dockItem3"), QStringLiteral("add-game-cancelled")));
        ON_ROAD(showsSame(QStringLiteral("noteCard_0")));
        ON_ROAD(press(QStringLiteral("profileAvatar"), QStringLiteral("note-still-there")));
        ON_ROAD(showsSame(QStringLiteral("controlCenterName")));
        ON_ROAD(press(QStringLiteral("quitButton"), QStringLiteral("name-still-there")));
        QVERIFY2(program->waitForExit(), "the program did not end on \"Quit Quelo\"");
        QCOMPARE(program->exitCode(), 0);
        QVERIFY2(program->qmlWarnings().isEmpty(), qPrintable(program->qmlWarnings().join(QLatin1Char('\n'))));

        // Looking changes nothing: every file is as the first run left it.
        const StoredFiles store(program->storeDir());
        for (auto it = storedAfterFirstRun.cbegin(); it != storedAfterFirstRun.cend(); ++it)
            QCOMPARE(store.raw(it.key()), it.value());
    }

    // The browser engine is not part of the program's start: its libraries load when the web page
    // first shows, and the page then shows its home address.
    void webPageLoadsTheEngineOnFirstUse()
    {
        LocalHttpServer web;
        web.serve("/home", {200, "<html><body style=\"margin:0;background:#12ab34\"></body></html>", "text/html"});
        program->writeConfig({{QStringLiteral("webHomeUrl"), web.url(QStringLiteral("/home")).toString()}});
        QVERIFY2(program->start(), program->output().constData());
        QVERIFY(!mappedLibraries(program->pid()).contains("libQt6WebEngineCore"));

        // Ctrl+3 once the splash has made way for the library (until then the key does nothing).
        const QColor home(0x12, 0xab, 0x34);
        QElapsedTimer waited;
        waited.start();
        while (shareShowing(program->grabWindow(), home) <= 0.2 && waited.elapsed() < RoadDriver::stepTimeoutMs) {
            X11Desktop::focus(program->window());
            X11Desktop::key(QStringLiteral("ctrl+3"));
            QTest::qWait(1000);
        }
        program->grabWindow().save(artifactDir() + QStringLiteral("/web-page-home.png"));
        QVERIFY2(shareShowing(program->grabWindow(), home) > 0.2, "the web page does not show its home page");
        QVERIFY(mappedLibraries(program->pid()).contains("libQt6WebEngineCore"));
        QVERIFY2(!program->output().contains("initialized from a plugin"), program->output().constData());
    }

private:
    static QByteArray mappedLibraries(qint64 pid)
    {
        QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
        return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
    }
    // The share of the picture's pixels within a few levels of the colour.
    static double shareShowing(const QImage &picture, QColor colour)
    {
        const QImage image = picture.convertToFormat(QImage::Format_RGB32);
        qint64 close = 0;
        for (int y = 0; y < image.height(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                close += qAbs(qRed(line[x]) - colour.red()) <= 6 && qAbs(qGreen(line[x]) - colour.green()) <= 6
                         && qAbs(qBlue(line[x]) - colour.blue()) <= 6;
            }
        }
        return image.isNull() ? 0 : double(close) / (qint64(image.width()) * image.height());
    }
};

QUELO_TEST(NewUserRoadTest)
#include "NewUserRoadTest.moc"
