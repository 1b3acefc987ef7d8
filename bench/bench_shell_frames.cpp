// Frame times of the ready screen while the pointer moves over it (the orbs drift and the frost
// is redrawn every frame). Run under Xvfb: xvfb-run -a -s "-screen 0 1920x1080x24" ./bench_shell_frames
#include "model/DataService.h"
#include "TestEnvironment.h"
#include "UiHarness.h"
#include "app/QmlModules.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMutex>
#include <QTest>
#include <QTextStream>
#include <QtMath>
#include <QtQml/qqmlextensionplugin.h>
#include <algorithm>

int main(int argc, char **argv)
{
    TestEnvironment::prepareProcess();
    QApplication app(argc, argv);
    TestEnvironment::resetForNextClass();
    DataService::settings()->setUserName(QStringLiteral("Bench"));

    UiHarness ui;
    if (!ui.waitUntilReady())
        return 1;
    UiHarness::settle(1500);

    // frameSwapped comes from the render thread when Qt Quick renders threaded.
    QList<qint64> swaps;
    QMutex swapsLock;
    QElapsedTimer clock;
    clock.start();
    const auto watch = QObject::connect(ui.window(), &QQuickWindow::frameSwapped, ui.window(), [&] {
        const QMutexLocker locked(&swapsLock);
        swaps << clock.nsecsElapsed();
    }, Qt::DirectConnection);

    const int durationMs = 4000;
    while (clock.elapsed() < durationMs) {
        const double t = clock.elapsed() / 1000.0;
        const QPoint point(640 + int(400 * qCos(t * 2)), 360 + int(220 * qSin(t * 3)));
        QTest::mouseMove(ui.window(), point);
        QTest::qWait(8);
    }

    QObject::disconnect(watch);
    const QMutexLocker locked(&swapsLock);
    QList<double> intervals;
    for (int i = 1; i < swaps.size(); ++i)
        intervals << (swaps.at(i) - swaps.at(i - 1)) / 1e6;
    std::sort(intervals.begin(), intervals.end());
    if (intervals.isEmpty())
        return 1;
    double sum = 0;
    for (double v : intervals)
        sum += v;
    QTextStream(stdout) << "frames: " << swaps.size() << " in " << durationMs << " ms\n"
                        << "mean frame time: " << sum / intervals.size() << " ms\n"
                        << "median: " << intervals.at(intervals.size() / 2) << " ms, 95th percentile: "
                        << intervals.at(int(intervals.size() * 0.95)) << " ms\n";
    return 0;
}
