#include "model/DataService.h"
#include "model/Library.h"
#include "platform/Paths.h"
#include "shell/QueloShellState.h"
#include "TestEnvironment.h"
#include "TestRegistry.h"

#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

namespace {
const QString damagedLine = QStringLiteral("^Stored value could not be read back: ");

void writeStoreFile(const QString &name, const QByteArray &contents)
{
    DataService::flush();
    QFile file(Paths::storeDir() + QLatin1Char('/') + name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

QString notice()
{
    return QStringLiteral("Unreadable saved data in store-backups");
}
}

// Stored data that could not be read back whole is told once, in the status line, when the
// screen is ready: at start, after the onboarding, or when a later read finds it.
class DamageNoticeTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestEnvironment::freshStore(); }

    void toldOnceWhenTheScreenIsReady_data()
    {
        QTest::addColumn<QStringList>("files");  // damaged before the start
        QTest::addColumn<bool>("onboarding");
        QTest::newRow("library") << QStringList{"myLibrary.json"} << false;
        QTest::newRow("library and notes") << QStringList{"myLibrary.json", "myNotes.json"} << false;
        QTest::newRow("settings: the name is lost") << QStringList{"settings.json"} << true;
    }
    void toldOnceWhenTheScreenIsReady()
    {
        QFETCH(QStringList, files);
        QFETCH(bool, onboarding);
        DataService::settings()->setUserName(QStringLiteral("Mira"));
        TestEnvironment::closeStore();
        for (const QString &file : files) {
            writeStoreFile(file, "[{\"title\":\"A\"},{\"ti");
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(damagedLine + file.chopped(5)));
        }
        TestEnvironment::openStore(Paths::storeDir());

        QueloShellState shell;
        QSignalSpy changes(&shell, &QueloShellState::statusMessageChanged);
        QCOMPARE(shell.statusMessage(), QStringLiteral("Initializing..."));  // not before the screen is ready
        shell.decideStartup();
        if (onboarding) {
            QCOMPARE(shell.appState(), AppState::onboarding);
            QCOMPARE(shell.statusMessage(), QStringLiteral("Initializing..."));
            shell.completeOnboarding(QStringLiteral("Mira"), QString());
        }
        QCOMPARE(shell.appState(), AppState::ready);
        QCOMPARE(shell.statusMessage(), notice());
        QCOMPARE(changes.size(), 1);

        shell.switchTab(1);
        QueloShellState another;
        another.decideStartup();
        QCOMPARE(another.statusMessage(), QStringLiteral("Ready."));
    }

    void laterDamageIsToldAtOnce()
    {
        DataService::settings()->setUserName(QStringLiteral("Mira"));
        QueloShellState shell;
        shell.decideStartup();
        QCOMPARE(shell.statusMessage(), QStringLiteral("Ready."));

        writeStoreFile(QStringLiteral("myLibrary.json"), "[{\"title\":\"A\"}");
        QSignalSpy changes(&shell, &QueloShellState::statusMessageChanged);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(damagedLine + QStringLiteral("myLibrary")));
        TestEnvironment::library().reload();  // the library page's rescan
        QCOMPARE(shell.statusMessage(), notice());
        QCOMPARE(changes.size(), 1);
        TestEnvironment::library().reload();  // the kept record was stored whole
        QCOMPARE(changes.size(), 1);
    }
};

QUELO_TEST(DamageNoticeTest)
#include "DamageNoticeTest.moc"
