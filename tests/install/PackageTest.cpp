#include "TestEnvironment.h"
#include "TestRegistry.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

// The Debian package from this build: every QML module the program can load is in a package it
// depends on, and `cpack -G DEB` makes a package that a clean system can install.
namespace {
struct Output {
    int exitCode = -1;
    QString out;
    QString err;
};

Output run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardOutput()), QString::fromLocal8Bit(process.readAllStandardError())};
}

// The modules the source's QML files import, besides the program's own.
QSet<QString> importedInTheSource()
{
    static const QRegularExpression importLine(QStringLiteral("^\\s*import\\s+([A-Za-z][\\w.]*)"),
                                               QRegularExpression::MultilineOption);
    QSet<QString> modules;
    QDirIterator it(QStringLiteral(QUELO_SOURCE_DIR), {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (QDir(QStringLiteral(QUELO_SOURCE_DIR)).relativeFilePath(path).startsWith(QStringLiteral("build")))
            continue;  // build folders hold copies
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        auto matches = importLine.globalMatch(QString::fromUtf8(file.readAll()));
        while (matches.hasNext())
            modules << matches.next().captured(1);
    }
    // The program's own modules, one per floor (Quelo.Model, Quelo.Kit, ...).
    erase_if(modules, [](const QString &module) { return module.startsWith(QLatin1String("Quelo.")); });
    return modules;
}

QString qmldirOf(const QString &module)
{
    return QLibraryInfo::path(QLibraryInfo::QmlImportsPath) + QLatin1Char('/') + QString(module).replace(QLatin1Char('.'), QLatin1Char('/'))
           + QStringLiteral("/qmldir");
}

// The modules a module's qmldir brings in with it ("import X" and "depends X"; optional imports are
// other styles, never loaded).
QStringList broughtInBy(const QString &qmldir)
{
    QFile file(qmldir);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList modules;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QStringList words = line.simplified().split(QLatin1Char(' '));
        if (words.size() >= 2 && (words.first() == QLatin1String("import") || words.first() == QLatin1String("depends")))
            modules << words.at(1);
    }
    return modules;
}

QString packageOwning(const QString &path)
{
    const Output owner = run(QStringLiteral("dpkg-query"), {QStringLiteral("-S"), path});
    return owner.exitCode == 0 ? owner.out.section(QLatin1Char(':'), 0, 0) : QString();
}

// The field of a package's control data, its continuation lines joined.
QString controlField(const QString &control, const QString &name)
{
    const QRegularExpression field(QStringLiteral("^%1: (.*(?:\\n .*)*)").arg(name), QRegularExpression::MultilineOption);
    return field.match(control).captured(1);
}
}

class PackageTest : public QObject
{
    Q_OBJECT

    QString m_package;

private slots:
    // What the QML files import, what those modules bring in, and the Controls style the program
    // sets: each module's qmldir belongs to a package in the dependencies.
    void everyQmlModuleIsInADependency()
    {
        const QStringList dependencies = QStringLiteral(QUELO_RUNTIME_PACKAGES).split(QLatin1Char(' '));
        QStringList toVisit = importedInTheSource().values();
        QVERIFY(toVisit.contains(QStringLiteral("QtQuick")));
        toVisit << QStringLiteral("QtQuick.Controls.Basic");  // the style QueloRuntime sets
        QSet<QString> visited;
        QStringList uncovered;
        while (!toVisit.isEmpty()) {
            const QString module = toVisit.takeLast();
            if (visited.contains(module))
                continue;
            visited << module;
            const QString qmldir = qmldirOf(module);
            if (!QFile::exists(qmldir)) {
                uncovered << module + QStringLiteral(": not installed here (scripts/packages.sh must install it)");
                continue;
            }
            const QString package = packageOwning(qmldir);
            if (!dependencies.contains(package))
                uncovered << module + QStringLiteral(": ") + package;
            toVisit << broughtInBy(qmldir);
        }
        QVERIFY2(uncovered.isEmpty(), qPrintable(uncovered.join(QLatin1Char('\n'))));
        QVERIFY(visited.contains(QStringLiteral("QtQml.WorkerScript")));
    }

    void cpackMakesADebianPackage()
    {
        const QString out = TestEnvironment::makeFolder(QStringLiteral("package"));
        const Output cpack = run(QStringLiteral(QUELO_CPACK_COMMAND),
                                 {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
                                  QStringLiteral(QUELO_BUILD_DIR "/CPackConfig.cmake"), QStringLiteral("-B"), out});
        QVERIFY2(cpack.exitCode == 0, qPrintable(cpack.out + cpack.err));
        const QStringList debs = QDir(out).entryList({QStringLiteral("quelo_" QUELO_VERSION "_*.deb")});
        QCOMPARE(debs.size(), 1);
        const QString deb = out + QLatin1Char('/') + debs.first();

        const QString control = run(QStringLiteral("dpkg-deb"), {QStringLiteral("--info"), deb, QStringLiteral("control")}).out;
        const QString depends = controlField(control, QStringLiteral("Depends"));
        for (const QString &package : QStringLiteral(QUELO_RUNTIME_PACKAGES).split(QLatin1Char(' ')))
            QVERIFY2(depends.contains(package), qPrintable(package));
        QVERIFY2(depends.contains(QStringLiteral("libqt6quick6")), qPrintable(depends));  // the linked libraries too
        QVERIFY2(!depends.contains(QStringLiteral("qt6-base-abi")), qPrintable(depends));  // no pin to one Qt build
        QCOMPARE(controlField(control, QStringLiteral("Version")), QStringLiteral(QUELO_VERSION));

        const QString unpacked = TestEnvironment::makeFolder(QStringLiteral("unpacked"));
        QCOMPARE(run(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), deb, unpacked}).exitCode, 0);
        for (const char *file : {"/usr/share/doc/quelo/copyright", "/usr/share/doc/quelo/changelog.gz",
                                 "/usr/share/man/man1/quelo.1.gz", "/usr/share/quelo/sounds/click.wav"})
            QVERIFY2(QFile::exists(unpacked + QLatin1String(file)), file);
        const Output symbols = run(QStringLiteral("readelf"), {QStringLiteral("-S"), unpacked + QStringLiteral("/usr/bin/quelo")});
        QCOMPARE(symbols.exitCode, 0);
        QVERIFY2(!symbols.out.contains(QStringLiteral(".debug_info")) && !symbols.out.contains(QStringLiteral(".symtab")),
                 "the packed program is not stripped");
    }
};

QUELO_TEST(PackageTest)
#include "PackageTest.moc"
