#include "TestEnvironment.h"
#include "TestRegistry.h"

#include <QDir>
#include <QProcess>
#include <QTest>

// The click follows the desktop's input-feedback setting, read through GSettings: a helper process
// reads it from a settings file made by the test (GSettings' keyfile backend).
class ClickSoundTest : public QObject
{
    Q_OBJECT

private slots:
    void followsTheDesktopSetting_data()
    {
        QTest::addColumn<QByteArray>("settingsFile");
        QTest::addColumn<QString>("expected");
        QTest::newRow("never set: off, as desktops ship") << QByteArray() << "off";
        QTest::newRow("turned on") << QByteArray("[org/gnome/desktop/sound]\ninput-feedback-sounds=true\n") << "on";
        QTest::newRow("turned off") << QByteArray("[org/gnome/desktop/sound]\ninput-feedback-sounds=false\n") << "off";
        QTest::newRow("other sound keys only")
            << QByteArray("[org/gnome/desktop/sound]\nevent-sounds=true\ntheme-name='freedesktop'\n") << "off";
    }
    void followsTheDesktopSetting()
    {
        QFETCH(QByteArray, settingsFile);
        QFETCH(QString, expected);
        const QString config = TestEnvironment::makeFolder(QStringLiteral("desktop-config-%1").arg(QTest::currentDataTag()));
        if (!settingsFile.isNull()) {
            QVERIFY(QDir().mkpath(config + QStringLiteral("/glib-2.0/settings")));
            QFile file(config + QStringLiteral("/glib-2.0/settings/keyfile"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(settingsFile);
        }
        QProcess probe;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("keyfile"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        probe.setProcessEnvironment(environment);
        probe.start(QStringLiteral(QUELO_HELPER_DIR "/click_sound_probe"));
        QVERIFY(probe.waitForFinished(10000));
        QCOMPARE(QString::fromLatin1(probe.readAllStandardOutput()).trimmed(), expected);
    }
};

QUELO_TEST(ClickSoundTest)
#include "ClickSoundTest.moc"
