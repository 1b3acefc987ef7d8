/*
 * Checks that the pickers open at the remembered folder, remember the folder of a pick and leave
 * it alone after a cancel or failure. The slots that open a picker put a FakeFileDialogs in place
 * of the real dialogs, queue an answer if they need one, and then look at the recorded requests
 * and the stored setting. Results are checked right after the call, so the fake has to answer
 * before the picker returns.
 */
#include "model/DataService.h"
#include "FakeFileDialogs.h"
#include "kit/FilePickers.h"
#include "TestEnvironment.h"
#include "TestRegistry.h"

#include <QTest>

class FilePickersTest : public QObject
{
    Q_OBJECT

    QString m_folder;

private slots:
    // Qt Test calls this before every row, so a folder remembered in one row cannot reach the
    // next.
    void init()
    {
        TestEnvironment::freshStore();
        m_folder = TestEnvironment::makeFolder(QStringLiteral("roms"));
    }

    void startFolderIsTheRememberedOneWhileItExists_data()
    {
        QTest::addColumn<QString>("remembered");
        // Tells a setting never written from one written as empty, since the remembered text is
        // empty in both rows.
        QTest::addColumn<bool>("store");
        QTest::addColumn<bool>("expectStart");
        QTest::newRow("none stored") << QString() << false << false;
        QTest::newRow("empty stored") << QString() << true << false;
        QTest::newRow("existing folder") << QStringLiteral("roms") << true << true;
        QTest::newRow("folder gone") << QStringLiteral("gone") << true << false;
    }
    void startFolderIsTheRememberedOneWhileItExists()
    {
        QFETCH(QString, remembered);
        QFETCH(bool, store);
        QFETCH(bool, expectStart);
        // "roms" is the folder init makes, so this path must agree with the one from makeFolder.
        // "gone" is not created.
        const QString folder = remembered.isEmpty() ? QString() : TestEnvironment::root() + QStringLiteral("/files/") + remembered;
        if (store)
            DataService::settings()->setLastFolder(folder);
        ScopedDouble<FakeFileDialogs, FileDialogs> dialogs;
        FilePickers::pickFileRemembering({}, this, [](const QString &) {});
        FilePickers::pickDirectoryRemembering(this, [](const QString &) {});
        // No answer is queued, yet both requests are recorded. The count is checked before at(1)
        // is used below.
        QCOMPARE(dialogs.fake.requests.size(), 2);
        for (const auto &request : dialogs.fake.requests)
            QCOMPARE(request.startFolder, expectStart ? folder : QString());
        // The second request is the folder picker's. Its caller passes no title, so this one is
        // the picker's own.
        QCOMPARE(dialogs.fake.requests.at(1).title, QStringLiteral("Select PS3 game folder (JB)"));
    }

    void pickRemembersTheFolder_data()
    {
        QTest::addColumn<bool>("folderPick");
        QTest::newRow("file: its folder") << false;
        QTest::newRow("folder: itself") << true;
    }
    void pickRemembersTheFolder()
    {
        QFETCH(bool, folderPick);
        // Picking "Game Folder" stores that path itself, while picking "Star Game.iso" stores the
        // roms folder around it. Neither is created on disk.
        const QString chosen = m_folder + (folderPick ? QStringLiteral("/Game Folder") : QStringLiteral("/Star Game.iso"));
        ScopedDouble<FakeFileDialogs, FileDialogs> dialogs;
        // The first value is the chosen path and the second the error text, empty for a pick that
        // works.
        dialogs.fake.answers << FakeFileDialogs::Prepared{chosen, {}};
        QString picked;
        auto onPicked = [&picked](const QString &path) { picked = path; };
        if (folderPick)
            FilePickers::pickDirectoryRemembering(this, onPicked);
        else
            FilePickers::pickFileRemembering({FilePickers::FileType::any, {}, QStringLiteral("Pick")}, this, onPicked);
        QCOMPARE(picked, chosen);
        QCOMPARE(DataService::settings()->lastFolder(), folderPick ? chosen : m_folder);
        if (!folderPick)
            QCOMPARE(dialogs.fake.requests.first().title, QStringLiteral("Pick"));
    }

    void cancelLeavesTheRememberedFolder()
    {
        DataService::settings()->setLastFolder(m_folder);
        // With no answer queued the fake behaves like a cancelled dialog: the callback is not
        // called.
        ScopedDouble<FakeFileDialogs, FileDialogs> dialogs;
        bool called = false;
        FilePickers::pickFileRemembering({}, this, [&called](const QString &) { called = true; });
        QVERIFY(!called);
        QCOMPARE(DataService::settings()->lastFolder(), m_folder);
    }

    void failureWritesTheDiagnosticLine_data()
    {
        QTest::addColumn<bool>("folderPick");
        QTest::addColumn<QString>("line");
        QTest::newRow("file") << false << "File picker failed to open: no display";
        QTest::newRow("folder") << true << "Directory picker failed to open: no display";
    }
    void failureWritesTheDiagnosticLine()
    {
        QFETCH(bool, folderPick);
        QFETCH(QString, line);
        DataService::settings()->setLastFolder(m_folder);
        ScopedDouble<FakeFileDialogs, FileDialogs> dialogs;
        dialogs.fake.answers << FakeFileDialogs::Prepared{{}, QStringLiteral("no display")};
        // Must come before the pick. It also fails the test if this exact warning does not appear.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(line));
        bool called = false;
        auto onPicked = [&called](const QString &) { called = true; };
        if (folderPick)
            FilePickers::pickDirectoryRemembering(this, onPicked);
        else
            FilePickers::pickFileRemembering({}, this, onPicked);
        QVERIFY(!called);
        QCOMPARE(DataService::settings()->lastFolder(), m_folder);
    }

    void filters_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("exts");
        QTest::addColumn<QStringList>("filters");
        // An empty filter list means that every file is offered.
        const QStringList all;
        // The extension is given but ignored, because this type does not filter.
        QTest::newRow("any") << int(FilePickers::FileType::any) << QStringList{QStringLiteral("iso")} << all;
        QTest::newRow("image") << int(FilePickers::FileType::image) << QStringList()
                               << QStringList{QStringLiteral("Images (*.bmp *.gif *.jpeg *.jpg *.png *.webp)")};
        // The extensions keep the order they were given in.
        QTest::newRow("custom") << int(FilePickers::FileType::custom) << QStringList{QStringLiteral("iso"), QStringLiteral("bin")}
                                << QStringList{QStringLiteral("Files (*.iso *.bin)")};
#ifndef Q_OS_WIN
        // Outside Windows programs seldom end in .exe, so asking for that extension lifts the
        // filter instead of hiding them.
        QTest::newRow("programs offer every file") << int(FilePickers::FileType::custom) << QStringList{QStringLiteral("exe")} << all;
#endif
    }
    void filters()
    {
        QFETCH(int, type);
        QFETCH(QStringList, exts);
        QFETCH(QStringList, filters);
        // The table carries the type as an int, so it is cast back here.
        QCOMPARE(FilePickers::nameFilters({FilePickers::FileType(type), exts, {}}), filters);
    }
};

QUELO_TEST(FilePickersTest)
#include "FilePickersTest.moc"
