#include "TestEnvironment.h"
#include "TestRegistry.h"

#include <QDir>
#include <QProcess>
#include <QTest>

// The built program given arguments, without a display, in an empty home: it answers in the
// language of the locale it is given (English without one) and ends without making any folder.
class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    void answersAndEnds_data()
    {
        QTest::addColumn<QStringList>("locale");  // NAME=value of the locale's variables
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("out");  // texts on stdout
        QTest::addColumn<QStringList>("err");  // texts on stderr
        const QStringList usage = {QStringLiteral("Usage: "), QStringLiteral("-h, --help"), QStringLiteral("-v, --version")};
        const QStringList version = {QStringLiteral("Quelo " QUELO_VERSION "\n")};
        QTest::newRow("--help") << QStringList() << QStringList{"--help"} << 0 << usage << QStringList();
        QTest::newRow("-h") << QStringList() << QStringList{"-h"} << 0 << usage << QStringList();
        QTest::newRow("--version") << QStringList() << QStringList{"--version"} << 0 << version << QStringList();
        QTest::newRow("-v") << QStringList() << QStringList{"-v"} << 0 << version << QStringList();
        QTest::newRow("unknown option") << QStringList() << QStringList{"--fullscreen"} << 1 << QStringList()
                                        << QStringList{"Unknown option 'fullscreen'."} + usage;
        QTest::newRow("Qt's help for its options") << QStringList() << QStringList{"--help-all"} << 1 << QStringList()
                                                   << QStringList{"Unknown option 'help-all'."} + usage;
        QTest::newRow("a file") << QStringList() << QStringList{"game.iso"} << 1 << QStringList()
                                << QStringList{"Unexpected argument 'game.iso'."} + usage;
        QTest::newRow("unknown after help") << QStringList() << QStringList{"--help", "-x"} << 1 << QStringList()
                                            << QStringList{"Unknown option 'x'."} + usage;

        // The help and the errors in the user's language: the locale needs no display and need
        // not be installed on the system, the program reads its name.
        const QStringList german = {QStringLiteral("Aufruf: "), QStringLiteral("Optionen:"),
                                    QStringLiteral("-h, --help     Zeigt diese Hilfe an und beendet sich."),
                                    QStringLiteral("einer ruhigen Bibliothek")};
        QTest::newRow("--help, LC_ALL German") << QStringList{"LC_ALL=de_DE.UTF-8"} << QStringList{"--help"} << 0
                                               << german << QStringList();
        QTest::newRow("unknown option, LANGUAGE German")
            << QStringList{"LANGUAGE=de_DE:de", "LANG=de_DE.UTF-8"} << QStringList{"--fullscreen"} << 1 << QStringList()
            << QStringList{"Unbekannte Option „fullscreen“."} + german;
        QTest::newRow("--help, LANGUAGE Spanish")
            << QStringList{"LANGUAGE=es"} << QStringList{"-h"} << 0
            << QStringList{"Uso: ", "Opciones:", "-v, --version  Muestra la versión de Quelo y termina."}
            << QStringList();
    }
    void answersAndEnds()
    {
        QFETCH(QStringList, locale);
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QStringList, out);
        QFETCH(QStringList, err);
        const QString home = TestEnvironment::makeFolder(QStringLiteral("home-%1").arg(QTest::currentDataTag()));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *display : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(display));
        for (const char *variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            environment.remove(QString::fromLatin1(variable));
        for (const QString &setting : locale)
            environment.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/runtime"));
        QProcess quelo;
        quelo.setProcessEnvironment(environment);
        quelo.setWorkingDirectory(home);
        quelo.start(QStringLiteral(QUELO_EXECUTABLE), arguments);
        QVERIFY(quelo.waitForFinished(10000));
        QCOMPARE(quelo.exitStatus(), QProcess::NormalExit);
        QCOMPARE(quelo.exitCode(), exitCode);
        const QString stdOut = QString::fromLocal8Bit(quelo.readAllStandardOutput());
        const QString stdErr = QString::fromLocal8Bit(quelo.readAllStandardError());
        for (const QString &text : out)
            QVERIFY2(stdOut.contains(text), qPrintable(stdOut));
        for (const QString &text : err)
            QVERIFY2(stdErr.contains(text), qPrintable(stdErr));
        QCOMPARE(stdOut.isEmpty(), out.isEmpty());
        QCOMPARE(stdErr.isEmpty(), err.isEmpty());
        QCOMPARE(QDir(home).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }
};

QUELO_TEST(CommandLineTest)
#include "CommandLineTest.moc"
