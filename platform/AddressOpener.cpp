#include "platform/AddressOpener.h"

#include <QPointer>

#ifdef Q_OS_WIN
#include <QDesktopServices>
#include <QTimer>
#else
#include <QProcess>
#endif

namespace AddressOpener {

void open(const QUrl &address, QObject *context, Failed failed)
{
    const QPointer<QObject> guard(context);
    const auto report = [guard, failed = std::move(failed)](const QString &error) {
        if (guard)
            failed(error);
    };
#ifdef Q_OS_WIN
    if (!QDesktopServices::openUrl(address))
        QTimer::singleShot(0, context, [report] { report(QStringLiteral("no program opens this address")); });
#else
    // The desktop's opener may stay as long as the program it opened with: the process object
    // lives until it ends and is never destroyed with a child still running.
    auto *opener = new QProcess;
    opener->setProgram(QStringLiteral("xdg-open"));
    opener->setArguments({address.toString(QUrl::FullyEncoded)});
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(opener, &QProcess::errorOccurred, opener, [opener, report](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        report(QStringLiteral("xdg-open: ") + opener->errorString());
        opener->deleteLater();
    });
    QObject::connect(opener, &QProcess::finished, opener, [opener, report](int exitCode, QProcess::ExitStatus status) {
        if (status == QProcess::NormalExit && exitCode != 0)
            report(QStringLiteral("xdg-open ended with code %1").arg(exitCode));
        opener->deleteLater();
    });
    opener->start();
#endif
}

}
