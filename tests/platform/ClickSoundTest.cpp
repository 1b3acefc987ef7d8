#include "TestEnvironment.h"
#include "TestRegistry.h"

#include <QDir>
#include <QFileInfo>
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

    // The real libcanberra, playing into ALSA's null device: the sound theme's click when it has
    // one, else the one Quelo ships, and nothing while the desktop does not want a click.
    void playsTheThemesClickElseTheShippedOne_data()
    {
        QTest::addColumn<bool>("feedbackOn");
        QTest::addColumn<QString>("theme");
        QTest::addColumn<bool>("shipped");  // the shipped click is installed
        QTest::addColumn<QString>("expected");
        QTest::newRow("theme with a click") << true << "with-click" << true << "theme";
        QTest::newRow("Debian's default theme: none") << true << "freedesktop" << true << "shipped";
        QTest::newRow("no click anywhere") << true << "freedesktop" << false << "nothing";
        QTest::newRow("feedback off") << false << "freedesktop" << true << "nothing";
    }
    void playsTheThemesClickElseTheShippedOne()
    {
        QFETCH(bool, feedbackOn);
        QFETCH(QString, theme);
        QFETCH(bool, shipped);
        QFETCH(QString, expected);
        // Plain folder names: ALSA splits its configuration path at spaces and colons, GLib its
        // data folders at colons.
        static int round = 0;
        const QString folder = TestEnvironment::makeFolder(QStringLiteral("click-%1").arg(++round));
        const auto write = [](const QString &path, const QByteArray &text) {
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile file(path);
            return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
        };
        QVERIFY(write(folder + QStringLiteral("/config/glib-2.0/settings/keyfile"),
                      "[org/gnome/desktop/sound]\ninput-feedback-sounds=" + QByteArray(feedbackOn ? "true" : "false")
                          + "\ntheme-name='" + theme.toUtf8() + "'\n"));
        const QString themes = folder + QStringLiteral("/themes");
        QVERIFY(write(themes + QStringLiteral("/sounds/with-click/index.theme"),
                      "[Sound Theme]\nName=With a click\nDirectories=stereo\n\n[stereo]\nOutputProfile=stereo\n"));
        QFile click(QStringLiteral(QUELO_SOURCE_DIR "/assets/sounds/click.wav"));
        QVERIFY(click.open(QIODevice::ReadOnly));
        QVERIFY(write(themes + QStringLiteral("/sounds/with-click/stereo/button-pressed.wav"), click.readAll()));
        QVERIFY(write(folder + QStringLiteral("/asound.conf"), "pcm.!default { type null }\n"));

        QStringList dataDirs = {themes};
        if (shipped)
            dataDirs << QStringLiteral(QUELO_BUILT_DATA_DIR);
        dataDirs << QStringLiteral("/usr/share");  // the desktop's schemas and Debian's sound theme
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("keyfile"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder + QStringLiteral("/config"));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), folder + QStringLiteral("/cache"));  // libcanberra's lookup cache
        environment.insert(QStringLiteral("XDG_DATA_DIRS"), dataDirs.join(QLatin1Char(':')));
        environment.insert(QStringLiteral("ALSA_CONFIG_PATH"), folder + QStringLiteral("/asound.conf"));
        QProcess probe;
        probe.setProcessEnvironment(environment);
        probe.start(QStringLiteral(QUELO_HELPER_DIR "/click_sound_probe"), {QStringLiteral("play")});
        QVERIFY(probe.waitForFinished(10000));
        QCOMPARE(QString::fromLatin1(probe.readAllStandardOutput()).trimmed(), expected);
    }
};

QUELO_TEST(ClickSoundTest)
#include "ClickSoundTest.moc"
