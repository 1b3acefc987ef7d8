#include "model/DataService.h"
#include "model/Settings.h"
#include "platform/Paths.h"
#include "StoredSettings.h"
#include "LastSaveNotice.h"
#include "TestEnvironment.h"
#include "TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QTest>

namespace {
QMetaProperty propertyNamed(const QByteArray &name)
{
    const QMetaObject &meta = Settings::staticMetaObject;
    return meta.property(meta.indexOfProperty(name.constData()));
}

QString settingsFile()
{
    return Paths::storeDir() + QStringLiteral("/settings.json");
}

void writeSettingsFile(const QByteArray &contents)
{
    DataService::shutdown();
    QDir().mkpath(Paths::storeDir());
    QFile file(settingsFile());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(contents);
    file.close();
    DataService::init(Paths::storeDir());
}
}

// The typed small values over the real store in a temporary folder: every setting through its
// property, as QML sets it, with its key and stored value as earlier builds wrote them.
class SettingsTest : public QObject
{
    Q_OBJECT

    // Every stored single value: its property, key, a value to set and how the file holds it.
    static void settingsTable()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("other");
        QTest::newRow("dark mode") << QByteArray("isDarkMode") << QStringLiteral("isDarkMode") << QVariant(true) << QVariant(false);
        QTest::newRow("quick launch") << QByteArray("quickLaunch") << QStringLiteral("quickLaunch") << QVariant(true) << QVariant(false);
        QTest::newRow("full screen") << QByteArray("fullScreen") << QStringLiteral("fullScreen") << QVariant(true) << QVariant(false);
        QTest::newRow("user name") << QByteArray("userName") << QStringLiteral("userName") << QVariant(QStringLiteral("Mira"))
                                   << QVariant(QStringLiteral("Ada"));
        QTest::newRow("profile picture") << QByteArray("profilePic") << QStringLiteral("profilePic")
                                         << QVariant(QStringLiteral("/pics/me.png")) << QVariant(QString());
        QTest::newRow("last folder") << QByteArray("lastFolder") << QStringLiteral("lastFolder") << QVariant(QStringLiteral("/games"))
                                     << QVariant(QStringLiteral("/roms"));
        QTest::newRow("library sort") << QByteArray("librarySort") << QStringLiteral("librarySort")
                                      << QVariant(QStringLiteral("mostPlayed")) << QVariant(QStringLiteral("title"));
        QTest::newRow("found emulators") << QByteArray("foundEmulators") << QStringLiteral("foundEmulators")
                                         << QVariant(QStringLiteral("[{\"id\":\"mgba\",\"program\":\"/usr/games/mgba\"}]"))
                                         << QVariant(QStringLiteral("[]"));
        QTest::newRow("emulator choices") << QByteArray("emulatorChoices") << QStringLiteral("emulatorChoices")
                                          << QVariant(QStringLiteral("{\"systems\":{\"nes\":\"mgba\"}}"))
                                          << QVariant(QStringLiteral("{}"));
        QTest::newRow("current run") << QByteArray("currentRun") << QStringLiteral("currentRun")
                                     << QVariant(QStringLiteral("{\"title\":\"Lanternfall\",\"started\":5}"))
                                     << QVariant(QStringLiteral("{\"title\":\"Lanternfall\",\"started\":6}"));
    }

    // Stores the way a change is stored: the JSON value as a file keeps it.
    static QJsonValue storedForm(const QVariant &value)
    {
        return value.typeId() == QMetaType::Bool ? QJsonValue(value.toBool()) : QJsonValue(value.toString());
    }

    // The settings file becomes a folder: the next write of it fails (as for root too), until it is
    // a file again.
    static bool blockSettingsFile(bool blocked)
    {
        DataService::flush();
        if (!blocked)
            return QDir(settingsFile()).removeRecursively();
        QFile::remove(settingsFile());
        return QDir().mkpath(settingsFile() + QStringLiteral("/in-the-way"));
    }

private slots:
    void init()
    {
        TestEnvironment::freshStore();
    }
    void cleanup()
    {
        blockSettingsFile(false);
    }

    void eachSettingIsSavedWithItsChangeAndSignalled_data() { settingsTable(); }
    void eachSettingIsSavedWithItsChangeAndSignalled()
    {
        QFETCH(QByteArray, property);
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(QVariant, other);
        Settings *settings = DataService::settings();
        const QMetaProperty meta = propertyNamed(property);
        QVERIFY(meta.isValid() && meta.hasNotifySignal() && meta.isWritable());
        QSignalSpy changed(settings, meta.notifySignal());

        QVERIFY(meta.write(settings, value));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(meta.read(settings), value);
        QCOMPARE(storedSetting(key), std::optional<QJsonValue>(storedForm(value)));

        QVERIFY(meta.write(settings, value));  // the same again: no news
        QCOMPARE(changed.count(), 1);

        QVERIFY(meta.write(settings, other));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(meta.read(settings), other);

        TestEnvironment::reopenStore();
        QCOMPARE(meta.read(DataService::settings()), other);
    }

    // A value set while its file cannot be written is told in the status words, stays what reading
    // returns, and reaches the file with the next change once it can be written.
    void failedSaveOfEachSettingIsReported_data() { settingsTable(); }
    void failedSaveOfEachSettingIsReported()
    {
        QFETCH(QByteArray, property);
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(QVariant, other);
        Settings *settings = DataService::settings();
        const QMetaProperty meta = propertyNamed(property);
        const LastSaveNotice notice;
        QVERIFY(meta.write(settings, other));
        QVERIFY(blockSettingsFile(true));

        QVERIFY(meta.write(settings, value));
        QTRY_COMPARE(notice.text(), QStringLiteral("Could not save your changes: the folder cannot be written. (Quelo/store)"));
        QCOMPARE(meta.read(settings), value);

        QVERIFY(blockSettingsFile(false));
        settings->setEmulator(QStringLiteral("PC"), QStringLiteral("/after"));
        QTRY_COMPARE(notice.text(), QStringLiteral("Your changes are saved again."));
        QCOMPARE(storedSetting(key), std::optional<QJsonValue>(storedForm(value)));
    }

    // A settings file written by an earlier build reads value for value.
    void earlierSettingsFileReadsTheSame_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("dark mode") << QByteArray("isDarkMode") << QVariant(true);
        QTest::newRow("quick launch") << QByteArray("quickLaunch") << QVariant(false);
        QTest::newRow("full screen") << QByteArray("fullScreen") << QVariant(true);
        QTest::newRow("user name") << QByteArray("userName") << QVariant(QStringLiteral("Mira"));
        QTest::newRow("profile picture") << QByteArray("profilePic") << QVariant(QString());
        QTest::newRow("last folder") << QByteArray("lastFolder") << QVariant(QStringLiteral("/home/mira/roms"));
        QTest::newRow("library sort") << QByteArray("librarySort") << QVariant(QStringLiteral("recentlyPlayed"));
        QTest::newRow("found emulators") << QByteArray("foundEmulators")
                                         << QVariant(QStringLiteral("[{\"id\":\"mgba\",\"program\":\"/usr/games/mgba\",\"how\":\"path\"}]"));
        QTest::newRow("emulator choices") << QByteArray("emulatorChoices") << QVariant(QStringLiteral("{\"compatibilityTool\":\"wine\"}"));
        QTest::newRow("no run") << QByteArray("currentRun") << QVariant(QString());
    }
    void earlierSettingsFileReadsTheSame()
    {
        QFETCH(QByteArray, property);
        QFETCH(QVariant, expected);
        // The values as an earlier build wrote them: texts, flags, and JSON texts inside texts.
        const QJsonObject earlier{
            {QStringLiteral("userName"), QStringLiteral("Mira")},
            {QStringLiteral("profilePic"), QString()},
            {QStringLiteral("isDarkMode"), true},
            {QStringLiteral("quickLaunch"), false},
            {QStringLiteral("fullScreen"), true},
            {QStringLiteral("lastFolder"), QStringLiteral("/home/mira/roms")},
            {QStringLiteral("emulators"), QStringLiteral("{\"Game Boy Advance\":\"/usr/games/mgba\"}")},
            {QStringLiteral("librarySort"), QStringLiteral("recentlyPlayed")},
            {QStringLiteral("foundEmulators"), QStringLiteral("[{\"id\":\"mgba\",\"program\":\"/usr/games/mgba\",\"how\":\"path\"}]")},
            {QStringLiteral("emulatorChoices"), QStringLiteral("{\"compatibilityTool\":\"wine\"}")},
        };
        writeSettingsFile(QJsonDocument(earlier).toJson(QJsonDocument::Compact));
        QCOMPARE(propertyNamed(property).read(DataService::settings()), expected);
        const Settings::EmulatorMap emulators = {{QStringLiteral("Game Boy Advance"), QStringLiteral("/usr/games/mgba")}};
        QCOMPARE(DataService::settings()->emulators(), emulators);
    }

    // A text set to its default where none was stored is written (earlier builds wrote it too: an
    // empty picture after the welcome), without news.
    void defaultValueIsStoredWhenNoneWas()
    {
        Settings *settings = DataService::settings();
        QSignalSpy changed(settings, &Settings::profilePicChanged);
        settings->setProfilePic(QString());
        QCOMPARE(changed.count(), 0);
        QCOMPARE(storedSetting(QStringLiteral("profilePic")), std::optional<QJsonValue>(QString()));
    }

    // No game running: the record's key goes, so a store holds a run only while one lasts.
    void endedRunLeavesNoKey()
    {
        Settings *settings = DataService::settings();
        QSignalSpy changed(settings, &Settings::currentRunChanged);
        settings->setCurrentRun(QStringLiteral("{\"started\":1}"));
        settings->setCurrentRun({});
        QCOMPARE(changed.count(), 2);
        QVERIFY(!storedSetting(QStringLiteral("currentRun")));
        settings->setCurrentRun({});
        QCOMPARE(changed.count(), 2);
    }

    // Emulators per console keep the order they were picked in; picking the same again is no news.
    void emulatorsKeepTheirOrderAndSignalChanges()
    {
        Settings *settings = DataService::settings();
        QSignalSpy changed(settings, &Settings::emulatorsChanged);
        settings->setEmulator(QStringLiteral("PlayStation"), QStringLiteral("/emu/psx"));
        settings->setEmulator(QStringLiteral("Nintendo 64"), QStringLiteral("/emu/n64"));
        settings->setEmulator(QStringLiteral("PlayStation"), QStringLiteral("/emu/psx2"));
        settings->setEmulator(QStringLiteral("PlayStation"), QStringLiteral("/emu/psx2"));
        QCOMPARE(changed.count(), 3);
        QCOMPARE(settings->emulatorFor(QStringLiteral("PlayStation")), std::optional<QString>(QStringLiteral("/emu/psx2")));
        QCOMPARE(settings->emulatorFor(QStringLiteral("Saturn")), std::nullopt);
        QCOMPARE(storedSetting(QStringLiteral("emulators")),
                 std::optional<QJsonValue>(QStringLiteral("{\"PlayStation\":\"/emu/psx2\",\"Nintendo 64\":\"/emu/n64\"}")));
    }

    // A store opened in place of another tells every setting's new value.
    void openingAnotherStoreTellsEverySetting()
    {
        DataService::settings()->setUserName(QStringLiteral("Mira"));
        QSignalSpy name(DataService::settings(), &Settings::userNameChanged);
        QSignalSpy mode(DataService::settings(), &Settings::isDarkModeChanged);
        TestEnvironment::freshStore();
        QCOMPARE(name.count(), 1);
        QCOMPARE(mode.count(), 1);
        QCOMPARE(DataService::settings()->userName(), QString());
    }
};

QUELO_TEST(SettingsTest)
#include "SettingsTest.moc"
