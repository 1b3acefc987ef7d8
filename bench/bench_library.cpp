// Library at scale: stores of 0, 1k, 10k and 40k games.
//   bench_library            prints the table (build with -DQUELO_BENCHMARK_BUILD=ON, Release)
//   bench_library --child    one start of the program on the store that XDG_DATA_HOME points at
// Run it under Xvfb (xvfb-run -a -s "-screen 0 1920x1080x24").

#include "ConsoleNames.h"
#include "DataService.h"
#include "MemoryRelease.h"
#include "LibraryViewState.h"
#include "Paths.h"
#include "QueloRuntime.h"
#include "UiHarness.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtQml/qqmlextensionplugin.h>
#include <algorithm>
#include <string_view>

Q_IMPORT_QML_PLUGIN(QueloPlugin)

namespace {

const QList<int> librarySizes = {0, 1000, 10000, 40000};
const QString searchText = QStringLiteral("moon hop");
const int startRounds = 7;

double milliseconds(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

double median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

double residentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    }
    return 0;
}

void pointDataAt(const QString &root)
{
    qputenv("XDG_DATA_HOME", (root + QStringLiteral("/data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (root + QStringLiteral("/config")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (root + QStringLiteral("/cache")).toLocal8Bit());
}

// Titles and consoles as an import would bring them: many consoles, some outside the list.
void writeLibrary(int size)
{
    static const QStringList words = {QStringLiteral("Moon"), QStringLiteral("Hopper"), QStringLiteral("Sky"),
                                      QStringLiteral("Fort"), QStringLiteral("Lantern"), QStringLiteral("Fall"),
                                      QStringLiteral("Tin"), QStringLiteral("Orchard"), QStringLiteral("Star"),
                                      QStringLiteral("Racer"), QStringLiteral("Deluxe"), QStringLiteral("Quest")};
    QStringList consoles = ConsoleNames::displayNames();
    consoles << QStringLiteral("PC") << QStringLiteral("Xbox 360");
    QRandomGenerator random(size);
    DataService::init(Paths::storeDir());
    QList<Game *> games;
    for (int i = 0; i < size; ++i) {
        Game::Fields fields;
        fields.title = words.at(random.bounded(words.size())) + QLatin1Char(' ') + words.at(random.bounded(words.size()))
                       + QLatin1Char(' ') + QString::number(i);
        fields.console = consoles.at(random.bounded(consoles.size()));
        fields.type = fields.console == QStringLiteral("PC") ? GameType::pc : GameType::emulation;
        fields.executablePath = QStringLiteral("C:\\Games\\") + fields.title + QStringLiteral(".exe");
        fields.tags = {fields.console, QStringLiteral("Manual Add")};
        games << new Game(fields);
    }
    DataService::library()->reset(games);
    DataService::saveLibrary();
    DataService::saveUserName(QStringLiteral("Bench"));
    DataService::shutdown();
}

double storeLoadMs()
{
    QList<double> runs;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer timer;
        timer.start();
        DataService::init(Paths::storeDir());
        runs << milliseconds(timer);
        DataService::shutdown();
    }
    return median(runs);
}

struct ChildFigures {
    double startMs = 0;
    double rssMb = 0;
    double addPageMs = 0;
    double addFrameMs = 0;
    double searchFrameMs = 0;
};

// Starts the program on the current store and reads what it reports.
ChildFigures startChild()
{
    ChildFigures figures;
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child")});
    while (child.waitForReadyRead(30000) || child.canReadLine()) {
        while (child.canReadLine()) {
            const QList<QByteArray> words = child.readLine().trimmed().split(' ');
            if (words.first() == "READY") {
                figures.startMs = milliseconds(timer);
                figures.rssMb = words.value(1).toDouble();
            } else if (words.first() == "ADD") {
                figures.addPageMs = words.value(1).toDouble();
                figures.addFrameMs = words.value(2).toDouble();
            } else if (words.first() == "SEARCH") {
                figures.searchFrameMs = words.value(1).toDouble();
            }
        }
        if (child.state() == QProcess::NotRunning)
            break;
    }
    child.waitForFinished(30000);
    return figures;
}

// One search keystroke after another over the whole library, as the top bar types them, then the
// text cleared at once; each figure is the median of five typings.
QList<double> keystrokeMs()
{
    DataService::init(Paths::storeDir());
    LibraryViewState state;
    QList<QList<double>> runs(searchText.size() + 1);
    for (int typing = 0; typing < 5; ++typing) {
        for (qsizetype length = 1; length <= searchText.size(); ++length) {
            QElapsedTimer timer;
            timer.start();
            state.setSearchQuery(searchText.left(length));
            runs[length - 1] << milliseconds(timer);
        }
        QElapsedTimer timer;
        timer.start();
        state.setSearchQuery(QString());
        runs.last() << milliseconds(timer);
    }
    DataService::shutdown();
    QList<double> medians;
    for (const QList<double> &keystroke : runs)
        medians << median(keystroke);
    return medians;
}

bool waitForFrame(QQuickWindow *window, int timeoutMs = 10000)
{
    bool swapped = false;
    const auto connection = QObject::connect(window, &QQuickWindow::frameSwapped, [&swapped] { swapped = true; });
    window->update();
    const bool ok = UiHarness::waitFor([&swapped] { return swapped; }, timeoutMs);
    QObject::disconnect(connection);
    return ok;
}

// Started by main() as the program starts: the library is already being read on a worker. The
// steps are the program's own, in its order: the root QML loads, the library read is taken, then
// the window shows.
int runChild()
{
    QueloRuntime::prepareApplication();
    UiHarness ui([] {
        DataService::completeInit();
        MemoryRelease::returnFreedMemory();
    });
    QObject *shell = ui.find(QStringLiteral("shellState"));
    if (!shell || !UiHarness::waitFor([&] { return ui.find(QStringLiteral("libraryView")) != nullptr; }, 20000))
        return 1;
    waitForFrame(ui.window());
    QTextStream out(stdout);
    out << "READY " << residentMegabytes() << Qt::endl;

    // A new page after an add: the page area makes it as soon as the count changes; the add
    // (with its save) is over and the new page on screen at the next frame.
    QElapsedTimer timer;
    double pageMs = 0;
    QObject::connect(DataService::library(), &GameListModel::countChanged, [&] { pageMs = milliseconds(timer); });
    timer.start();
    QMetaObject::invokeMethod(shell, "addGameToLibrary", Q_ARG(Game *, new Game({QStringLiteral("Bench Added"), QStringLiteral("PC")})));
    waitForFrame(ui.window());
    out << "ADD " << pageMs << ' ' << milliseconds(timer) << Qt::endl;

    waitForFrame(ui.window());
    timer.start();
    shell->setProperty("searchQuery", QStringLiteral("moon"));
    waitForFrame(ui.window());
    out << "SEARCH " << milliseconds(timer) << Qt::endl;
    return 0;
}

void sortByStart(QList<ChildFigures> &runs)
{
    std::sort(runs.begin(), runs.end(), [](const auto &a, const auto &b) { return a.startMs < b.startMs; });
}

void printFigures()
{
    QTemporaryDir scratch;
    QTextStream out(stdout);
#ifndef QUELO_BENCHMARK_BUILD
    out << "note: not a benchmark build; every start includes the 3-second splash\n";
#endif
    const auto storeRoot = [&scratch](int size) { return scratch.path() + QLatin1Char('/') + QString::number(size); };
    QList<double> loadMs;
    for (const int size : librarySizes) {
        pointDataAt(storeRoot(size));
        writeLibrary(size);
        loadMs << storeLoadMs();
    }
    // Each round starts the program once on every store, so a change in the machine's speed during
    // the run falls on every size alike; each size's figures come from its median start.
    QList<QList<ChildFigures>> runs(librarySizes.size());
    for (int round = 0; round < startRounds; ++round) {
        for (qsizetype i = 0; i < librarySizes.size(); ++i) {
            pointDataAt(storeRoot(librarySizes.at(i)));
            runs[i] << startChild();
        }
    }
    out << "games   store load ms   start to ready frame ms   RSS MB   new page after add ms   add to frame ms   search to frame ms\n";
    QList<ChildFigures> starts;
    for (qsizetype i = 0; i < librarySizes.size(); ++i) {
        sortByStart(runs[i]);
        const ChildFigures figures = runs.at(i).at(startRounds / 2);
        starts << figures;
        out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7\n")
                   .arg(librarySizes.at(i), 5)
                   .arg(loadMs.at(i), 15, 'f', 1)
                   .arg(figures.startMs, 25, 'f', 0)
                   .arg(figures.rssMb, 8, 'f', 1)
                   .arg(figures.addPageMs, 23, 'f', 1)
                   .arg(figures.addFrameMs, 17, 'f', 1)
                   .arg(figures.searchFrameMs, 20, 'f', 1);
    }
    out << "\nevery start, fastest first (ms):\n";
    for (qsizetype i = 0; i < librarySizes.size(); ++i) {
        out << QStringLiteral("%1 ").arg(librarySizes.at(i), 5);
        for (const ChildFigures &run : runs.at(i))
            out << ' ' << QString::number(run.startMs, 'f', 0);
        out << '\n';
    }
    out.flush();
    const QList<double> keys = keystrokeMs();
    out << "\nsearch keystrokes over " << librarySizes.last() << " games (\"" << searchText << "\", then cleared), ms:";
    for (const double ms : keys)
        out << ' ' << QString::number(ms, 'f', 2);
    out << "\nratios: start 40k / empty = " << QString::number(starts.last().startMs / starts.first().startMs, 'f', 3)
        << ", RSS 40k - empty = " << QString::number(starts.last().rssMb - starts.first().rssMb, 'f', 1) << " MB\n";
}

}

int main(int argc, char **argv)
{
    const bool child = std::find(argv, argv + argc, std::string_view("--child")) != argv + argc;
    QueloRuntime::prepareProcess();
    Paths::setApplicationIdentity();
    if (child)
        DataService::beginInit(Paths::storeDir());
    QApplication app(argc, argv);
    if (child)
        return runChild();
    printFigures();
    return 0;
}
