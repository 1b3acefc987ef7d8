#include "shell/QueloShellState.h"
#include "TestEnvironment.h"
#include "TestRegistry.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

// Installs the built program into a temporary prefix, as `cmake --install build --prefix ~/.local`
// would, and checks what a desktop finds there: the files, the menu entry, the icons, and that the
// installed binary opens its window with that icon.
namespace {
const QString windowTitle = QStringLiteral("Project Quelo");

struct Output {
    int exitCode = -1;
    QString text;  // stdout and stderr together
};

Output run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(120000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAll())};
}

// The [Desktop Entry] group's keys and values.
QMap<QString, QString> desktopEntry(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QMap<QString, QString> entry;
    bool inGroup = false;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('[')))
            inGroup = line == QStringLiteral("[Desktop Entry]");
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (inGroup && equals > 0)
            entry.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return entry;
}

// The X window id of the program's window once it is mapped, or an empty string.
QString viewableWindow()
{
    const Output info = run(QStringLiteral("xwininfo"), {QStringLiteral("-name"), windowTitle});
    if (info.exitCode != 0 || !info.text.contains(QStringLiteral("Map State: IsViewable")))
        return {};
    return QRegularExpression(QStringLiteral("Window id: (0x[0-9a-f]+)")).match(info.text).captured(1);
}
}

class InstallTest : public QObject
{
    Q_OBJECT

    QString prefix;

    QString desktopFile() const { return prefix + QStringLiteral("/share/applications/" QUELO_APP_ID ".desktop"); }
    QString metainfoFile() const { return prefix + QStringLiteral("/share/metainfo/" QUELO_APP_ID ".metainfo.xml"); }

private slots:
    void initTestCase()
    {
        prefix = TestEnvironment::makeFolder(QStringLiteral("prefix with space"));
        const Output install = run(QStringLiteral(QUELO_CMAKE_COMMAND),
                                   {QStringLiteral("--install"), QStringLiteral(QUELO_BUILD_DIR),
                                    QStringLiteral("--prefix"), prefix});
        QVERIFY2(install.exitCode == 0, qPrintable(install.text));
    }

    void installsExactlyTheProgramItsEntryIconsAndDocuments()
    {
        QStringList installed;
        QDirIterator it(prefix, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            installed << QDir(prefix).relativeFilePath(it.next());
        installed.sort();
        const QStringList expected = {
            QStringLiteral("bin/quelo"),
            QStringLiteral("share/applications/" QUELO_APP_ID ".desktop"),
            QStringLiteral("share/doc/quelo/README.md"),
            QStringLiteral("share/doc/quelo/changelog.gz"),
            QStringLiteral("share/doc/quelo/copyright"),
            QStringLiteral("share/doc/quelo/fonts/LICENSE-material-icons.txt"),
            QStringLiteral("share/doc/quelo/fonts/README.md"),
            QStringLiteral("share/icons/hicolor/256x256/apps/" QUELO_APP_ID ".png"),
            QStringLiteral("share/icons/hicolor/48x48/apps/" QUELO_APP_ID ".png"),
            QStringLiteral("share/icons/hicolor/scalable/apps/" QUELO_APP_ID ".svg"),
            QStringLiteral("share/man/man1/quelo.1.gz"),
            QStringLiteral("share/metainfo/" QUELO_APP_ID ".metainfo.xml"),
            QStringLiteral("share/quelo/sounds/click.wav"),
        };
        QCOMPARE(installed, expected);
        QVERIFY(QFileInfo(prefix + QStringLiteral("/bin/quelo")).isExecutable());
    }

    void desktopEntryIsValidAndNamesTheInstalledProgramAndIcon()
    {
        const Output validation = run(QStringLiteral("desktop-file-validate"), {desktopFile()});
        QVERIFY2(validation.exitCode == 0 && validation.text.isEmpty(), qPrintable(validation.text));

        const QMap<QString, QString> entry = desktopEntry(desktopFile());
        QCOMPARE(entry.value(QStringLiteral("Type")), QStringLiteral("Application"));
        QCOMPARE(entry.value(QStringLiteral("Name")), QStringLiteral("Quelo"));
        const QString program = entry.value(QStringLiteral("Exec")).section(QLatin1Char(' '), 0, 0);
        QVERIFY(QFileInfo(prefix + QStringLiteral("/bin/") + program).isExecutable());
        const QString icon = entry.value(QStringLiteral("Icon"));
        QVERIFY(QFileInfo::exists(prefix + QStringLiteral("/share/icons/hicolor/48x48/apps/") + icon
                                  + QStringLiteral(".png")));
    }

    // The AppStream file is valid, names the menu entry and the licence, and carries the program's
    // version; the man page reads without a complaint from man.
    void metadataIsValidAndAgreesWithTheProgram()
    {
        const Output validation = run(QStringLiteral("appstreamcli"),
                                      {QStringLiteral("validate"), QStringLiteral("--no-net"), metainfoFile()});
        QVERIFY2(validation.exitCode == 0, qPrintable(validation.text));
        QFile metainfo(metainfoFile());
        QVERIFY(metainfo.open(QIODevice::ReadOnly));
        const QString xml = QString::fromUtf8(metainfo.readAll());
        for (const QString &part : {QStringLiteral("<id>" QUELO_APP_ID "</id>"),
                                    QStringLiteral("<launchable type=\"desktop-id\">" QUELO_APP_ID ".desktop</launchable>"),
                                    QStringLiteral("<project_license>GPL-3.0-or-later</project_license>"),
                                    QStringLiteral("<release version=\"" QUELO_VERSION "\""),
                                    QStringLiteral("<binary>quelo</binary>")})
            QVERIFY2(xml.contains(part), qPrintable(part));

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
        QProcess man;
        man.setProcessEnvironment(environment);
        man.start(QStringLiteral("man"), {QStringLiteral("--warnings"), QStringLiteral("-l"),
                                          prefix + QStringLiteral("/share/man/man1/quelo.1.gz")});
        QVERIFY(man.waitForFinished(30000));
        QCOMPARE(man.exitCode(), 0);
        QCOMPARE(QString::fromLocal8Bit(man.readAllStandardError()), QString());
        const QString page = QString::fromLocal8Bit(man.readAllStandardOutput());
        QVERIFY2(page.contains(QStringLiteral("--version")) && page.contains(QStringLiteral("Quelo " QUELO_VERSION)),
                 qPrintable(page));
    }

    void iconsHaveTheSizeTheirFolderNames_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("48x48") << 48;
        QTest::newRow("256x256") << 256;
    }

    void iconsHaveTheSizeTheirFolderNames()
    {
        QFETCH(int, size);
        const QImage icon(prefix + QStringLiteral("/share/icons/hicolor/%1x%1/apps/" QUELO_APP_ID ".png").arg(size));
        QCOMPARE(icon.size(), QSize(size, size));
        QVERIFY(icon.hasAlphaChannel());
    }

    // The installed binary runs from the prefix alone (its QML module and assets are linked in), with
    // an empty home and without complaint, and its window carries the icon and the class that the
    // menu entry names.
    void installedProgramOpensItsWindowWithTheEntrysIconAndClass()
    {
        QVERIFY2(viewableWindow().isEmpty(), "another Quelo window is already open on this display");
        const QString home = TestEnvironment::makeFolder(QStringLiteral("installed-home"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
        environment.remove(QStringLiteral("QT_QUICK_CONTROLS_STYLE"));
        QProcess quelo;
        quelo.setProcessEnvironment(environment);
        quelo.setWorkingDirectory(home);
        quelo.setProcessChannelMode(QProcess::MergedChannels);
        quelo.start(prefix + QStringLiteral("/bin/quelo"), {});
        QVERIFY(quelo.waitForStarted());
        auto stop = qScopeGuard([&quelo] {
            quelo.terminate();
            if (!quelo.waitForFinished(10000))
                quelo.kill();
            quelo.waitForFinished();
        });

        QString window;
        const QDeadlineTimer deadline(60000);
        while (window.isEmpty() && quelo.state() == QProcess::Running && !deadline.hasExpired()) {
            QTest::qWait(200);
            window = viewableWindow();
        }
        QVERIFY2(!window.isEmpty(), qPrintable(QString::fromLocal8Bit(quelo.readAll())));

        const Output properties = run(QStringLiteral("xprop"),
                                      {QStringLiteral("-id"), window, QStringLiteral("-notype"),
                                       QStringLiteral("WM_CLASS"), QStringLiteral("_NET_WM_ICON")});
        const QMap<QString, QString> entry = desktopEntry(desktopFile());
        const QString wmClass = QStringLiteral("WM_CLASS = \"%1\"").arg(entry.value(QStringLiteral("StartupWMClass")));
        QVERIFY2(properties.text.contains(wmClass), qPrintable(properties.text.left(300)));
        // X11 gets the icon's small size; larger ones come from the installed theme icon.
        QVERIFY2(properties.text.contains(QStringLiteral("Icon (48 x 48)")), qPrintable(properties.text.left(300)));

        // Past the splash into the first screen, still running; a picture or QML file missing from
        // the program's resources would have been reported by its qrc: path.
        QTest::qWait(QueloShellState::startupDelayMs + 2000);
        QCOMPARE(quelo.state(), QProcess::Running);
        const QString output = QString::fromLocal8Bit(quelo.readAll());
        QVERIFY2(!output.contains(QStringLiteral("qrc:/")), qPrintable(output));
    }
};

QUELO_TEST(InstallTest)
#include "InstallTest.moc"
