#include "platform/DiagnosticLog.h"
#include "platform/Paths.h"
#include "TestRegistry.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QThread>
#include <memory>

namespace {
QList<QByteArray> linesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> lines = file.readAll().split('\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void quietMessages(QtMsgType, const QMessageLogContext &, const QString &) {}
}

class DiagnosticLogTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { DiagnosticLog::setFileSizeLimit(DiagnosticLog::defaultFileSizeLimit); }

    // The store's writer thread and the GUI thread write at the same time while the file turns
    // over again and again: every line arrives whole, the two files hold the newest lines (of a
    // thread that wrote in that time, up to its last one) without a gap, and the earlier file is
    // always a whole one (past the cap).
    void linesFromTwoThreadsSurviveTheTurnOver()
    {
        constexpr int linesPerThread = 1500;
        constexpr qint64 limit = 4 * 1024;  // about 25 turnovers a round
        const QString log = Paths::diagnosticLogFile();
        DiagnosticLog::setFileSizeLimit(limit);
        const QtMessageHandler previous = qInstallMessageHandler(quietMessages);
        const auto restore = qScopeGuard([previous] { qInstallMessageHandler(previous); });
        for (int round = 0; round < 10; ++round) {
            QFile::remove(log);
            QFile::remove(log + QStringLiteral(".1"));
            const auto writeLines = [](const QString &prefix) {
                return [prefix] {
                    for (int i = 0; i < linesPerThread; ++i)
                        DiagnosticLog::write(prefix, QStringLiteral("line %1 of a few words").arg(i, 4, 10, QLatin1Char('0')));
                };
            };
            std::unique_ptr<QThread> writer(QThread::create(writeLines(QStringLiteral("writer: "))));
            writer->start();
            writeLines(QStringLiteral("gui: "))();
            writer->wait();

            QVERIFY(QFileInfo(log + QStringLiteral(".1")).size() > limit);
            const QList<QByteArray> lines = linesOf(log + QStringLiteral(".1")) + linesOf(log);
            QMap<QString, int> next;  // per thread, the line expected next
            static const QRegularExpression whole(QStringLiteral("^(gui|writer): line (\\d{4}) of a few words$"));
            for (const QByteArray &line : lines) {
                const auto match = whole.match(QString::fromUtf8(line));
                QVERIFY2(match.hasMatch(), line.constData());
                const int number = match.captured(2).toInt();
                const auto expected = next.constFind(match.captured(1));
                if (expected != next.constEnd())
                    QCOMPARE(number, *expected);
                next[match.captured(1)] = number + 1;
            }
            QVERIFY(!next.isEmpty());
            for (const int after : std::as_const(next))
                QCOMPARE(after, linesPerThread);  // a thread's lines there reach its last one
        }
    }

    // Below twice the cap nothing is dropped at all: both threads' lines are all there.
    void everyLineIsKeptAcrossOneTurnOver()
    {
        constexpr int linesPerThread = 1500;
        const QString log = Paths::diagnosticLogFile();
        QFile::remove(log);
        QFile::remove(log + QStringLiteral(".1"));
        DiagnosticLog::setFileSizeLimit(64 * 1024);  // the lines make about 100 KB
        const QtMessageHandler previous = qInstallMessageHandler(quietMessages);
        const auto restore = qScopeGuard([previous] { qInstallMessageHandler(previous); });
        std::unique_ptr<QThread> writer(QThread::create([] {
            for (int i = 0; i < linesPerThread; ++i)
                DiagnosticLog::write(QStringLiteral("writer: "), QStringLiteral("line %1 of a few words").arg(i, 4, 10, QLatin1Char('0')));
        }));
        writer->start();
        for (int i = 0; i < linesPerThread; ++i)
            DiagnosticLog::write(QStringLiteral("gui: "), QStringLiteral("line %1 of a few words").arg(i, 4, 10, QLatin1Char('0')));
        writer->wait();
        QVERIFY(QFile::exists(log + QStringLiteral(".1")));
        QCOMPARE(linesOf(log + QStringLiteral(".1")).size() + linesOf(log).size(), 2 * linesPerThread);
    }
};

QUELO_TEST(DiagnosticLogTest)
#include "DiagnosticLogTest.moc"
