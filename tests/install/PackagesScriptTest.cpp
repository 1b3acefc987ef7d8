#include "TestEnvironment.h"
#include "TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

// scripts/packages.sh with stand-ins for the system's commands: every package is missing, and the
// user is root or not. apt-get, and sudo around it, only write down how they were called.
namespace {
void writeCommand(const QString &folder, const QString &name, const QByteArray &body)
{
    QFile file(folder + QLatin1Char('/') + name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n" + body);
    file.close();
    file.setPermissions(file.permissions() | QFile::ExeOwner);
}
}

class PackagesScriptTest : public QObject
{
    Q_OBJECT

private slots:
    void installsThroughSudoUnlessRoot_data()
    {
        QTest::addColumn<int>("uid");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<bool>("saysSudo");
        QTest::newRow("root") << 0 << QStringList{"apt-get update", "apt-get install"} << false;
        QTest::newRow("user") << 1000
                              << QStringList{"sudo apt-get update", "apt-get update", "sudo env", "apt-get install"} << true;
    }
    void installsThroughSudoUnlessRoot()
    {
        QFETCH(int, uid);
        QFETCH(QStringList, calls);
        QFETCH(bool, saysSudo);
        const QString bin = TestEnvironment::makeFolder(QStringLiteral("fake-bin-%1").arg(uid));
        const QString log = bin + QStringLiteral("/calls.log");
        writeCommand(bin, QStringLiteral("id"), "echo " + QByteArray::number(uid) + "\n");
        writeCommand(bin, QStringLiteral("dpkg-query"), "exit 1\n");
        writeCommand(bin, QStringLiteral("apt-get"), "echo \"apt-get $1\" >> \"$CALL_LOG\"\n");
        writeCommand(bin, QStringLiteral("sudo"), "echo \"sudo $1 $2\" >> \"$CALL_LOG\"\nexec \"$@\"\n");

        QProcess script;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PATH"), bin + QStringLiteral(":/usr/bin:/bin"));
        environment.insert(QStringLiteral("CALL_LOG"), log);
        script.setProcessEnvironment(environment);
        script.start(QStringLiteral("bash"), {QStringLiteral(QUELO_SOURCE_DIR "/scripts/packages.sh")});
        QVERIFY(script.waitForFinished(30000));
        QCOMPARE(script.exitCode(), 0);

        QFile written(log);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(written.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), calls.size());
        for (int i = 0; i < calls.size(); ++i)
            QVERIFY2(lines.at(i).startsWith(calls.at(i)), qPrintable(lines.at(i)));
        const QString output = QString::fromUtf8(script.readAllStandardOutput());
        QCOMPARE(output.count(QStringLiteral("sudo")), saysSudo ? 1 : 0);
    }
};

QUELO_TEST(PackagesScriptTest)
#include "PackagesScriptTest.moc"
