// The window's longest stall while the import preview fills with a big ROM folder: a GUI-thread
// timer that should tick every millisecond, and the frames drawn, watched from the scan's start
// until the preview has been shown for a second. Run under Xvfb:
// xvfb-run -a -s "-screen 0 1920x1080x24" ./bench_import_preview [files]
#include "model/DataService.h"
#include "FakeFileDialogs.h"
#include "import/ImportDialogState.h"
#include "import/ImportPreview.h"
#include "TestEnvironment.h"
#include "UiHarness.h"
#include "app/QmlModules.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QTextStream>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

namespace {
// Twenty systems' folders of ROMs named as sets name them.
QString writeTree(int files)
{
    static const char *const systems[] = {"nes", "snes", "n64", "gb", "gbc", "gba", "nds", "megadrive", "mastersystem", "gamegear",
                                          "pcengine", "atari2600", "atari7800", "lynx", "ngpc", "wonderswan", "c64", "msx", "zxspectrum",
                                          "virtualboy"};
    static const char *const extensions[] = {"nes", "sfc", "z64", "gb", "gbc", "gba", "nds", "md", "sms", "gg",
                                             "pce", "a26", "a78", "lnx", "ngc", "ws", "d64", "rom", "tzx", "vb"};
    const QString root = TestEnvironment::makeFolder(QStringLiteral("big-rom-folder"));
    for (int i = 0; i < files; ++i) {
        const int system = i % 20;
        const QString folder = root + u'/' + QLatin1StringView(systems[system]);
        if (i < 20)
            QDir().mkpath(folder);
        QFile file(folder + QStringLiteral("/Game %1 (USA) (Rev %2).").arg(i).arg(i % 3) + QLatin1StringView(extensions[system]));
        file.open(QIODevice::WriteOnly);
    }
    return root;
}

struct Gap {
    double ms = 0;
    double atMs = 0;  // when it ended, from the scan's start
};

// The longest gap that ends in [fromNs, toNs).
Gap longestGap(const QList<qint64> &times, qint64 fromNs, qint64 toNs)
{
    Gap longest;
    for (int i = 1; i < times.size(); ++i) {
        if (times.at(i) < fromNs || times.at(i) >= toNs)
            continue;
        const double gap = (times.at(i) - times.at(i - 1)) / 1e6;
        if (gap > longest.ms)
            longest = {gap, times.at(i) / 1e6};
    }
    return longest;
}
}

int main(int argc, char **argv)
{
    TestEnvironment::prepareProcess();
    QApplication app(argc, argv);
    TestEnvironment::resetForNextClass();
    DataService::settings()->setUserName(QStringLiteral("Bench"));
    const int files = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 20000;
    const QString root = writeTree(files);
    ScopedDouble<FakeFileDialogs, FileDialogs> dialogs;
    dialogs.fake.answers << FakeFileDialogs::Prepared{root, {}};

    UiHarness ui;
    if (!ui.waitUntilReady())
        return 1;
    auto *importer = qobject_cast<ImportDialogState *>(ui.find(QStringLiteral("importState")));
    if (!importer || !ui.click(QStringLiteral("importGamesButton")) || !ui.waitUntilShown(QStringLiteral("importDialog")))
        return 1;
    importer->chooseSource(ImportDialogState::romFolderSource);
    importer->pickRomFolder();
    UiHarness::settle(500);

    QElapsedTimer clock;
    QList<qint64> ticks;
    QList<qint64> swaps;
    QMutex swapsLock;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&] { ticks << clock.nsecsElapsed(); });
    // frameSwapped comes from the render thread when Qt Quick renders threaded.
    const auto watch = QObject::connect(ui.window(), &QQuickWindow::frameSwapped, ui.window(), [&] {
        const QMutexLocker locked(&swapsLock);
        swaps << clock.nsecsElapsed();
    }, Qt::DirectConnection);
    // The fill starts when the preview's list is replaced by the scan's (the stall that holds
    // that replacement ends after it).
    qint64 fillNs = -1;
    // How long replacing the list takes, the view's part included (its connections, made
    // earlier, run before these).
    qint64 resetStartNs = 0;
    double resetMs = 0;
    QAbstractItemModel *preview = importer->preview();
    QObject::connect(preview, &QAbstractItemModel::modelAboutToBeReset, [&] { resetStartNs = clock.nsecsElapsed(); });
    QObject::connect(preview, &QAbstractItemModel::modelReset, [&] {
        if (fillNs < 0 && !importer->preview()->rows().isEmpty()) {
            fillNs = clock.nsecsElapsed();
            resetMs = (fillNs - resetStartNs) / 1e6;
        }
    });
    clock.start();
    ticker.start();
    importer->scanRomFolder();
    UiHarness::waitFor([&] { return fillNs >= 0; }, 60000);
    UiHarness::waitFor([&] { return clock.nsecsElapsed() > fillNs + 1'000'000'000; }, 5000);
    ticker.stop();
    QObject::disconnect(watch);

    const qint64 endNs = clock.nsecsElapsed();
    const Gap scanGui = longestGap(ticks, 0, fillNs);
    const Gap fillGui = longestGap(ticks, fillNs, endNs);
    Gap scanFrame, fillFrame;
    {
        const QMutexLocker locked(&swapsLock);
        scanFrame = longestGap(swaps, 0, fillNs);
        fillFrame = longestGap(swaps, fillNs, endNs);
    }
    QTextStream(stdout) << files << " files, " << importer->preview()->rows().size() << " games in "
                        << importer->preview()->systemCount() << " systems; the preview fills from " << fillNs / 1e6
                        << " ms after the scan's start\n"
                        << "the list replaced in " << resetMs << " ms\n"
                        << "while it fills (1 s): longest GUI-thread stall " << fillGui.ms << " ms, longest gap between frames "
                        << fillFrame.ms << " ms\n"
                        << "during the scan: longest GUI-thread stall " << scanGui.ms << " ms, longest gap between frames "
                        << scanFrame.ms << " ms\n";
    return 0;
}
