// Start-up as the user sees it: the program is started on stores of 0, 1k, 10k and 40k games and
// the screen is read every 5 ms from the moment of exec, from outside the program.
//   bench_startup                prints the tables (build with -DQUELO_BENCHMARK_BUILD=ON, Release)
//   bench_startup --frames DIR   saves what the window showed every 100 ms of one warm start of an
//                                empty library, to see what a figure is made of
// Run it under Xvfb (xvfb-run -a -s "-screen 0 1920x1080x24"), nothing else drawing on that screen.
//
// "window lit" is the first read in which the window's place shows anything but black, "first drawn
// frame" the first with drawn shapes in it (not one colour);
// "library visible" is the first read with the edges of what the window shows once it has settled
// (read 3 s after the start), whatever the drifting glow behind it. The program's own trace (QUELO_STARTUP_TRACE) gives the steps
// between, on the same clock.

#include "TestEnvironment.h"
#include "BenchFigures.h"
#include "model/DataService.h"
#include "LibrarySeed.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMap>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <algorithm>
#include <ctime>

namespace {
using BenchFigures::median;

const QList<int> librarySizes = {0, 1000, 10000, 40000};
const QList<int> coldSizes = {0, 1000, 40000};
const int warmRounds = 5;
const int pollMs = 5;
#ifdef QUELO_BENCHMARK_BUILD
const int watchMs = 3000;
#else
const int watchMs = 5000;  // the splash shows for 3 s first
#endif
// The program centres its 1280×720 window on a 1920×1080 screen.
const QRect windowPlace(320, 180, 1280, 720);
const int stripCount = 12;

qint64 monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Thin strips across the window's place, top to bottom: enough to tell black from drawn and one
// settled screen from another, cheap enough to read every 5 ms.
QList<QImage> readStrips(QScreen *screen)
{
    QList<QImage> strips;
    for (int i = 0; i < stripCount; ++i) {
        const int y = windowPlace.top() + 8 + i * (windowPlace.height() - 16) / (stripCount - 1);
        strips << screen->grabWindow(0, windowPlace.left(), y, windowPlace.width(), 1).toImage().convertToFormat(QImage::Format_RGB32);
    }
    return strips;
}

bool anyLit(const QList<QImage> &strips)
{
    for (const QImage &strip : strips) {
        const auto *pixels = reinterpret_cast<const QRgb *>(strip.constBits());
        for (int x = 0; x < strip.width(); ++x) {
            if (qRed(pixels[x]) + qGreen(pixels[x]) + qBlue(pixels[x]) > 24)
                return true;
        }
    }
    return false;
}

// Where a read has sharp edges: neighbouring pixels far apart in brightness. The frost's glow orbs
// drift smoothly for a while after the start and make no edges, so a screen's edges stay put while
// the colours behind it still move.
QList<QList<bool>> edgesOf(const QList<QImage> &strips)
{
    QList<QList<bool>> edges;
    for (const QImage &strip : strips) {
        const auto *pixels = reinterpret_cast<const QRgb *>(strip.constBits());
        QList<bool> row(strip.width(), false);
        for (int x = 1; x < strip.width(); ++x)
            row[x] = qAbs(qGray(pixels[x]) - qGray(pixels[x - 1])) > 40;
        edges << row;
    }
    return edges;
}

// A window filled with one colour has none; the splash's logo alone has a few dozen.
const qint64 minimumDrawnEdges = 8;

qint64 edgeCount(const QList<QList<bool>> &edges)
{
    qint64 count = 0;
    for (const QList<bool> &row : edges)
        count += std::count(row.cbegin(), row.cend(), true);
    return count;
}

// The read shows the settled screen: nearly all of its edges are there (give or take a pixel),
// and not many more.
bool matches(const QList<QList<bool>> &edges, const QList<QList<bool>> &settled)
{
    qint64 wanted = 0;
    qint64 found = 0;
    qint64 present = 0;
    for (qsizetype i = 0; i < settled.size(); ++i) {
        const QList<bool> &mine = edges.at(i);
        const QList<bool> &theirs = settled.at(i);
        for (qsizetype x = 0; x < theirs.size(); ++x) {
            present += mine.at(x);
            if (!theirs.at(x))
                continue;
            ++wanted;
            if (mine.at(x) || (x > 0 && mine.at(x - 1)) || (x + 1 < mine.size() && mine.at(x + 1)))
                ++found;
        }
    }
    return wanted > 0 && found >= wanted * 95 / 100 && present <= wanted * 110 / 100;
}

struct Start {
    double litMs = -1;
    double drawnMs = -1;
    double visibleMs = -1;
    QMap<QString, double> steps;  // the program's trace, ms after exec
};

// The trace's lines, "<step> <monotonic ns>", as ms after the given moment.
QMap<QString, double> readTrace(const QString &path, qint64 execNs)
{
    QMap<QString, double> steps;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return steps;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const qsizetype space = line.lastIndexOf(' ');
        if (space > 0)
            steps.insert(QString::fromUtf8(line.left(space)), double(line.mid(space + 1).toLongLong() - execNs) / 1e6);
    }
    return steps;
}

Start watchOneStart(const QString &program, const QString &storeRoot, const QString &cacheDir,
                    const QString &framesDir = {})
{
    QScreen *screen = QGuiApplication::primaryScreen();
    const QString tracePath = storeRoot + QStringLiteral("/startup-trace");
    QFile::remove(tracePath);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), storeRoot + QStringLiteral("/data"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), storeRoot + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), cacheDir);
    environment.insert(QStringLiteral("QUELO_STARTUP_TRACE"), tracePath);
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setStandardOutputFile(QProcess::nullDevice());
    child.setStandardErrorFile(QProcess::nullDevice());

    QList<QPair<double, QList<QImage>>> reads;
    const qint64 execNs = monotonicNs();
    child.start(program, {});
    for (qint64 now = execNs; now - execNs < qint64(watchMs) * 1000000; now = monotonicNs()) {
        reads.append({double(now - execNs) / 1e6, readStrips(screen)});
        if (!framesDir.isEmpty() && reads.size() % (100 / pollMs) == 1) {
            screen->grabWindow(0, windowPlace.left(), windowPlace.top(), windowPlace.width(), windowPlace.height())
                .save(QStringLiteral("%1/%2.png").arg(framesDir).arg(int(reads.last().first), 5, 10, QLatin1Char('0')));
        }
        const qint64 next = execNs + qint64(reads.size()) * pollMs * 1000000;
        const qint64 wait = next - monotonicNs();
        if (wait > 0)
            QThread::usleep(wait / 1000);
    }
    child.terminate();
    if (!child.waitForFinished(5000)) {
        child.kill();
        child.waitForFinished(5000);
    }

    Start start;
    const QList<QList<bool>> settled = edgesOf(reads.last().second);
    for (const auto &[ms, strips] : std::as_const(reads)) {
        if (start.litMs < 0 && anyLit(strips))
            start.litMs = ms;
        if (start.litMs < 0)
            continue;
        const QList<QList<bool>> edges = edgesOf(strips);
        if (start.drawnMs < 0 && edgeCount(edges) >= minimumDrawnEdges)
            start.drawnMs = ms;
        if (matches(edges, settled)) {
            start.visibleMs = ms;
            break;
        }
    }
    start.steps = readTrace(tracePath, execNs);
    return start;
}

void writeStore(const QString &root, int size)
{
    qputenv("XDG_DATA_HOME", (root + QStringLiteral("/data")).toLocal8Bit());
    TestEnvironment::openStore(Paths::storeDir());
    LibrarySeed::storeGeneratedLibrary(size);
    TestEnvironment::closeStore();
}

// The steps of the median start (by "library visible") and every start's two figures.
void printTable(QTextStream &out, const QString &title, const QList<int> &sizes, const QList<QList<Start>> &starts)
{
    out << "\n" << title << "\n";
    out << "games   window lit ms   first drawn frame ms   library visible ms   every start (lit/drawn/visible)\n";
    QList<Start> medians;
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        QList<Start> runs = starts.at(i);
        std::sort(runs.begin(), runs.end(), [](const Start &a, const Start &b) { return a.visibleMs < b.visibleMs; });
        QList<double> lit;
        QList<double> drawn;
        for (const Start &run : runs) {
            lit << run.litMs;
            drawn << run.drawnMs;
        }
        medians << runs.at(runs.size() / 2);
        out << QStringLiteral("%1 %2 %3 %4   ").arg(sizes.at(i), 5).arg(median(lit), 15, 'f', 0).arg(median(drawn), 22, 'f', 0)
                   .arg(medians.last().visibleMs, 20, 'f', 0);
        for (const Start &run : starts.at(i))
            out << ' ' << QString::number(run.litMs, 'f', 0) << '/' << QString::number(run.drawnMs, 'f', 0) << '/'
                << QString::number(run.visibleMs, 'f', 0);
        out << '\n';
    }
    out << "steps of the median start, ms after exec:\n";
    QStringList steps;
    for (const Start &start : medians) {
        for (auto step = start.steps.cbegin(); step != start.steps.cend(); ++step) {
            if (!steps.contains(step.key()))
                steps << step.key();
        }
    }
    std::sort(steps.begin(), steps.end(), [&](const QString &a, const QString &b) {
        return medians.first().steps.value(a) < medians.first().steps.value(b);
    });
    for (const QString &step : steps) {
        out << QStringLiteral("  %1").arg(step, -24);
        for (const Start &start : medians)
            out << QStringLiteral("%1").arg(start.steps.value(step, -1), 8, 'f', 0);
        out << '\n';
    }
    // Where the splash goes (3 s after its first frame, but for the benchmark build): how long the
    // user waits from then to the library's first frame.
    out << "splash gone to ready frame swapped, ms (median; every start):\n";
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        QList<double> waits;
        for (const Start &run : starts.at(i)) {
            if (run.steps.contains(QStringLiteral("ready decided")) && run.steps.contains(QStringLiteral("ready frame swapped")))
                waits << run.steps.value(QStringLiteral("ready frame swapped")) - run.steps.value(QStringLiteral("ready decided"));
        }
        out << QStringLiteral("  %1 games %2  ").arg(sizes.at(i), 5).arg(median(waits), 6, 'f', 0);
        for (double wait : std::as_const(waits))
            out << ' ' << QString::number(wait, 'f', 0);
        out << '\n';
    }
    out.flush();
}

}

int main(int argc, char **argv)
{
    Paths::setApplicationIdentity();
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
#ifndef QUELO_BENCHMARK_BUILD
    out << "note: not a benchmark build; the library shows only after the 3-second splash\n";
#endif
    const QString program = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../quelo"));
    QTemporaryDir scratch;
    const auto storeRoot = [&scratch](int size) { return scratch.path() + QLatin1Char('/') + QString::number(size); };
    const qsizetype framesArg = QCoreApplication::arguments().indexOf(QStringLiteral("--frames"));
    if (framesArg > 0 && framesArg + 1 < QCoreApplication::arguments().size()) {
        const QString framesDir = QCoreApplication::arguments().at(framesArg + 1);
        QDir().mkpath(framesDir);
        writeStore(storeRoot(0), 0);
        watchOneStart(program, storeRoot(0), storeRoot(0) + QStringLiteral("/cache"));
        const Start start = watchOneStart(program, storeRoot(0), storeRoot(0) + QStringLiteral("/cache"), framesDir);
        out << "window lit " << start.litMs << " ms, first drawn frame " << start.drawnMs << " ms, library visible "
            << start.visibleMs << " ms\n";
        return 0;
    }
    for (const int size : librarySizes)
        writeStore(storeRoot(size), size);

    // Warm: each size keeps its caches (QML, shaders) from start to start; the first start of each
    // fills them and is not counted. Each round starts every size once, so a change in the
    // machine's speed falls on every size alike.
    QList<QList<Start>> warm(librarySizes.size());
    for (int round = 0; round <= warmRounds; ++round) {
        for (qsizetype i = 0; i < librarySizes.size(); ++i) {
            const Start start = watchOneStart(program, storeRoot(librarySizes.at(i)), storeRoot(librarySizes.at(i)) + QStringLiteral("/cache"));
            if (round > 0)
                warm[i] << start;
        }
    }
    printTable(out, QStringLiteral("Warm starts (median of %1)").arg(warmRounds), librarySizes, warm);

    // A user's very first start: empty QML, Qt shader and Mesa shader caches.
    QList<QList<Start>> cold(coldSizes.size());
    for (qsizetype i = 0; i < coldSizes.size(); ++i) {
        const QString cache = storeRoot(coldSizes.at(i)) + QStringLiteral("/cold-cache");
        QDir(cache).removeRecursively();
        cold[i] << watchOneStart(program, storeRoot(coldSizes.at(i)), cache);
    }
    printTable(out, QStringLiteral("First starts (empty caches, one each)"), coldSizes, cold);
    return 0;
}
