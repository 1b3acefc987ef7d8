// A big covered library scrolled from outside the program, as a user scrolls it.
//   bench_scrolling [--rounds N]
//   bench_scrolling --store DIR   only writes the covered store under DIR (XDG_DATA_HOME=DIR/data)
// Run it under Xvfb (xvfb-run -a -s "-screen 0 1920x1080x24"). The program (../quelo) runs on two
// processors (taskset, LP_NUM_THREADS=2) over 10,000 games whose covers are 2,000 distinct 600x900
// JPEG pictures, each game with a file of its own; the benchmark moves the pointer, turns the wheel
// and holds a key through xdotool, then moves the pointer across the cards at rest, and reads what
// the window shows through the X server.

#include "TestEnvironment.h"
#include "BenchCovers.h"
#include "BenchFigures.h"
#include "model/DataService.h"
#include "LibrarySeed.h"
#include "platform/Paths.h"

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <time.h>
#include <unistd.h>

namespace {
using BenchFigures::median;

const int gameCount = 10000;
const int distinctCovers = 2000;
// Cards with a placeholder are found by colour: every cover here is strongly coloured all over
// (the grain keeps the JPEG files of realistic size), while an empty card, the frost between
// cards, white titles and the shadows are grey or pale. A column of pixels that stays plain for
// longer than the space between two cards crosses a card without its cover.
const int plainSaturation = 80;
const int placeholderRun = 60;

qint64 monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

QByteArray drawnCover(int seed)
{
    QRandomGenerator random(seed + 7);
    QImage image(600, 900, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, random.bounded(600), 900);
    gradient.setColorAt(0, QColor::fromHsv(random.bounded(360), 230, 150));
    gradient.setColorAt(1, QColor::fromHsv(random.bounded(360), 255, 240));
    painter.fillRect(image.rect(), gradient);
    painter.setPen(Qt::NoPen);
    for (int shape = 0; shape < 30; ++shape) {
        painter.setBrush(QColor::fromHsv(random.bounded(360), 200 + random.bounded(56), 120 + random.bounded(136)));
        const QRect box(random.bounded(-100, 600), random.bounded(-100, 900), random.bounded(20, 300), random.bounded(20, 300));
        shape % 2 ? painter.drawEllipse(box) : painter.drawRect(box);
    }
    painter.end();
    return BenchCovers::grainedJpeg(image, random);
}

// 10,000 files over 2,000 pictures: each file differs from the others by a comment segment, so
// every game's cover is read and decoded on its own. Kept for later runs.
QString coversFolder()
{
    const QString folder = QDir::tempPath() + QStringLiteral("/quelo-bench-scroll-covers");
    const QString done = folder + QStringLiteral("/complete-%1").arg(gameCount);
    if (QFile::exists(done))
        return folder;
    QDir().mkpath(folder);
    QThreadPool pool;
    pool.setMaxThreadCount(4);
    for (int i = 0; i < distinctCovers; ++i) {
        pool.start([i, folder] {
            const QByteArray picture = drawnCover(i);
            for (int game = i; game < gameCount; game += distinctCovers) {
                const QByteArray comment = QByteArray("game ") + QByteArray::number(game);
                const int length = int(comment.size()) + 2;
                QFile file(folder + QStringLiteral("/cover-%1.jpg").arg(game));
                file.open(QIODevice::WriteOnly);
                file.write(picture.left(2));
                file.write(QByteArray("\xFF\xFE", 2) + char(length >> 8) + char(length & 0xFF) + comment);
                file.write(picture.mid(2));
            }
        });
    }
    pool.waitForDone();
    QFile(done).open(QIODevice::WriteOnly);
    return folder;
}

void writeStore(const QString &root, const QString &covers)
{
    qputenv("XDG_DATA_HOME", (root + QStringLiteral("/data")).toLocal8Bit());
    TestEnvironment::openStore(Paths::storeDir());
    LibrarySeed::storeGeneratedLibrary(gameCount, covers);
    TestEnvironment::closeStore();
}

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// Processor time of the whole process (all its threads), ms.
double processorMs(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    // Fields 14 and 15 of the line (user and system time); the list starts at field 3.
    return (fields.value(11).toDouble() + fields.value(12).toDouble()) * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

double residentMb(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    }
    return 0;
}

bool plain(QRgb pixel)
{
    return QColor(pixel).hsvSaturation() < plainSaturation;
}

// One read of the window: a column of pixels through the middle of each card column, from the top
// of the grid to the bottom of the window.
struct Read {
    double ms = 0;
    size_t hash = 0;
    int placeholders = 0;     // columns crossing a card without its cover
    bool blankUnderPointer = false;
};

struct Place {
    QRect window;
    QList<int> columns;  // x of each card column's middle, window coordinates
    int gridTop = 0;
    int gridBottom = 0;
    QPoint pointer;      // window coordinates
};

Read readWindow(QScreen *screen, const Place &place, double ms)
{
    Read read;
    read.ms = ms;
    const int height = place.gridBottom - place.gridTop;
    for (const int x : place.columns) {
        const QImage column = screen->grabWindow(0, place.window.left() + x, place.window.top() + place.gridTop, 1, height)
                                  .toImage()
                                  .convertToFormat(QImage::Format_RGB32);
        int runStart = -1;
        bool found = false;
        for (int y = 0; y <= column.height(); ++y) {
            const bool isPlain = y < column.height() && plain(column.pixel(0, y));
            if (isPlain && runStart < 0)
                runStart = y;
            if (!isPlain && runStart >= 0) {
                if (y - runStart > placeholderRun) {
                    found = true;
                    const int pointerY = place.pointer.y() - place.gridTop;
                    if (x == place.pointer.x() && pointerY >= runStart && pointerY < y)
                        read.blankUnderPointer = true;
                }
                runStart = -1;
            }
        }
        read.placeholders += found;
        read.hash = read.hash * 31 + qHashBits(column.constBits(), size_t(column.sizeInBytes()));
    }
    return read;
}

// Where the card columns and the grid's top are, from a still window with every cover shown.
Place findPlace(QScreen *screen, const QRect &window)
{
    const QImage image = screen->grabWindow(0, window.left(), window.top(), window.width(), window.height()).toImage()
                             .convertToFormat(QImage::Format_RGB32);
    Place place;
    place.window = window;
    QList<bool> covered(image.width(), false);
    for (int x = 0; x < image.width(); ++x) {
        int count = 0;
        for (int y = image.height() / 3; y < image.height(); ++y)
            count += !plain(image.pixel(x, y));
        covered[x] = count > image.height() / 3;
    }
    for (int x = 0; x < image.width();) {
        if (!covered.at(x)) {
            ++x;
            continue;
        }
        int end = x;
        while (end < image.width() && covered.at(end))
            ++end;
        if (end - x > 100)
            place.columns << (x + end) / 2;
        x = end;
    }
    // The grid's top and bottom: where the first card column's long coloured stretches begin and
    // end (the first row's top, and the clip that cuts the second row).
    const int probe = place.columns.value(0);
    int runStart = -1;
    for (int y = 0; y <= image.height(); ++y) {
        const bool coloured = y < image.height() && !plain(image.pixel(probe, y));
        if (coloured && runStart < 0)
            runStart = y;
        if (!coloured && runStart >= 0) {
            if (y - runStart >= 40) {
                if (place.gridTop == 0)
                    place.gridTop = runStart;
                place.gridBottom = y;
            }
            runStart = -1;
        }
    }
    place.pointer = QPoint(place.columns.value(place.columns.size() / 2), (place.gridTop + place.gridBottom) / 2);
    return place;
}

struct Phase {
    int frames = 0;        // distinct reads while moving
    double gapMedian = 0;
    double gapP95 = 0;
    double gapMax = 0;
    double cpuPerFrame = 0;
    int placeholderFrames = 0;
    int blankUnderPointer = 0;
    int placeholdersAtRest = 0;  // columns without covers in the last read, a second after the input
    double movingMs = 0;
};

double percentile(QList<double> values, double fraction)
{
    if (values.isEmpty())
        return -1;
    std::sort(values.begin(), values.end());
    return values.at(std::min<qsizetype>(values.size() - 1, qsizetype(fraction * double(values.size()))));
}

// Reads the window as fast as the X server answers while the input runs and a second after it.
bool shotsWanted = false;  // QUELO_BENCH_SHOTS=DIR keeps pictures of the covered store's window

Phase watch(QScreen *screen, const Place &place, qint64 pid, const QStringList &input)
{
    QProcess driver;
    QList<Read> reads;
    const qint64 startNs = monotonicNs();
    const double cpuBefore = processorMs(pid);
    driver.start(QStringLiteral("xdotool"), input);
    driver.waitForStarted();
    qint64 endNs = 0;
    while (endNs == 0 || monotonicNs() < endNs) {
        const double ms = double(monotonicNs() - startNs) / 1e6;
        reads << readWindow(screen, place, ms);
        static int shot = 0;
        if (shotsWanted && reads.size() % 150 == 0)
            screen->grabWindow(0, place.window.left(), place.window.top(), place.window.width(), place.window.height())
                .save(qEnvironmentVariable("QUELO_BENCH_SHOTS") + QStringLiteral("/moving-%1-%2.png").arg(++shot).arg(reads.last().placeholders));
        if (endNs == 0 && driver.state() == QProcess::NotRunning)
            endNs = monotonicNs() + 1000000000LL;
        driver.waitForFinished(0);
        QThread::usleep(500);
    }
    const double cpuAfter = processorMs(pid);

    Phase phase;
    QList<double> changes;
    for (qsizetype i = 1; i < reads.size(); ++i) {
        if (reads.at(i).hash != reads.at(i - 1).hash)
            changes << reads.at(i).ms;
    }
    QList<double> gaps;
    for (qsizetype i = 1; i < changes.size(); ++i)
        gaps << changes.at(i) - changes.at(i - 1);
    phase.frames = int(changes.size());
    phase.gapMedian = median(gaps);
    phase.gapP95 = percentile(gaps, 0.95);
    phase.gapMax = gaps.isEmpty() ? -1 : *std::max_element(gaps.cbegin(), gaps.cend());
    phase.movingMs = changes.isEmpty() ? 0 : changes.last() - changes.first();
    phase.cpuPerFrame = changes.isEmpty() ? -1 : (cpuAfter - cpuBefore) / double(changes.size());
    for (qsizetype i = 1; i < reads.size(); ++i) {
        if (reads.at(i).hash == reads.at(i - 1).hash)
            continue;
        phase.placeholderFrames += reads.at(i).placeholders > 0;
        phase.blankUnderPointer += reads.at(i).blankUnderPointer;
    }
    phase.placeholdersAtRest = reads.isEmpty() ? -1 : reads.last().placeholders;
    return phase;
}

struct Figures {
    Phase wheel;
    Phase key;
    Phase pointer;
    double rssMb = 0;
};

void pause(int ms)
{
    QThread::msleep(ms);
}

Figures runProgram(const QString &program, const QString &root, bool covered, QTextStream &out)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), root + QStringLiteral("/data"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), root + QStringLiteral("/cache"));
    environment.insert(QStringLiteral("LP_NUM_THREADS"), QStringLiteral("2"));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setStandardOutputFile(QProcess::nullDevice());
    child.setStandardErrorFile(root + QStringLiteral("/stderr.txt"));
    child.start(QStringLiteral("taskset"), {QStringLiteral("-c"), QStringLiteral("0,1"), program});
    child.waitForStarted();
    const qint64 pid = child.processId();
    const QString window = run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                                                           QStringLiteral("--pid"), QString::number(pid)}).split('\n').last();
    // The splash, then the library; the pointer rests on the grid once it is there.
    pause(6000);
    QRect place;
    for (const QString &line : run(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window}).split('\n')) {
        const QStringList pair = line.split('=');
        const int value = pair.value(1).toInt();
        if (pair.first() == QStringLiteral("X")) place.moveLeft(value);
        if (pair.first() == QStringLiteral("Y")) place.moveTop(value);
        if (pair.first() == QStringLiteral("WIDTH")) place.setWidth(value);
        if (pair.first() == QStringLiteral("HEIGHT")) place.setHeight(value);
    }
    QScreen *screen = QGuiApplication::primaryScreen();
    static Place found;
    if (covered && found.columns.isEmpty()) {
        found = findPlace(screen, place);
        out << "  card columns at x";
        for (const int x : std::as_const(found.columns))
            out << ' ' << x;
        out << ", grid from y " << found.gridTop << " to " << found.gridBottom << '\n';
        out.flush();
    }
    const Place &where = found;
    shotsWanted = covered && !qEnvironmentVariableIsEmpty("QUELO_BENCH_SHOTS");
    if (!qEnvironmentVariableIsEmpty("QUELO_BENCH_SHOTS"))
        screen->grabWindow(0, place.left(), place.top(), place.width(), place.height()).save(qEnvironmentVariable("QUELO_BENCH_SHOTS") + QStringLiteral("/rest-%1.png").arg(covered));
    const QPoint pointer = place.topLeft() + where.pointer;
    run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(pointer.x()), QString::number(pointer.y())});
    pause(1500);

    Figures figures;
    // The wheel: 60 notches down, 15 a second, as a finger turns it steadily.
    figures.wheel = watch(screen, where, pid, {QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("60"),
                                               QStringLiteral("--delay"), QStringLiteral("66"), QStringLiteral("5")});
    pause(1000);
    // A held key at 25 repeats a second, 4 s: the first press puts the focus on the grid.
    run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Down")});
    pause(1000);
    figures.key = watch(screen, where, pid, {QStringLiteral("key"), QStringLiteral("--repeat"), QStringLiteral("100"),
                                             QStringLiteral("--delay"), QStringLiteral("40"), QStringLiteral("Down")});
    pause(1500);
    // The pointer across the cards at rest, over each column of the first row and back: every
    // card it reaches swells and must keep its cover.
    QStringList crossing;
    for (int pass = 0; pass < 2; ++pass) {
        for (qsizetype i = 0; i < where.columns.size(); ++i) {
            const int x = where.columns.at(pass == 0 ? i : where.columns.size() - 1 - i);
            crossing << QStringLiteral("mousemove") << QString::number(place.left() + x)
                     << QString::number(place.top() + where.gridTop + (where.gridBottom - where.gridTop) / 3)
                     << QStringLiteral("sleep") << QStringLiteral("0.3");
        }
    }
    figures.pointer = watch(screen, where, pid, crossing);
    figures.rssMb = residentMb(pid);
    if (!qEnvironmentVariableIsEmpty("QUELO_BENCH_SHOTS"))
        screen->grabWindow(0, place.left(), place.top(), place.width(), place.height()).save(qEnvironmentVariable("QUELO_BENCH_SHOTS") + QStringLiteral("/after-%1.png").arg(covered));
    child.terminate();
    if (!child.waitForFinished(5000)) {
        child.kill();
        child.waitForFinished(5000);
    }
    return figures;
}

void printPhase(QTextStream &out, const QString &name, const Phase &phase)
{
    out << QStringLiteral("  %1: %2 frames in %3 ms (%4/s); gap median %5 ms, p95 %6, max %7; %8 ms of processor time a frame; "
                          "placeholders in %9 frames (%10 %), under the pointer in %11; columns without covers at rest %12\n")
               .arg(name)
               .arg(phase.frames)
               .arg(phase.movingMs, 0, 'f', 0)
               .arg(phase.movingMs > 0 ? phase.frames * 1000.0 / phase.movingMs : 0, 0, 'f', 0)
               .arg(phase.gapMedian, 0, 'f', 1)
               .arg(phase.gapP95, 0, 'f', 1)
               .arg(phase.gapMax, 0, 'f', 1)
               .arg(phase.cpuPerFrame, 0, 'f', 1)
               .arg(phase.placeholderFrames)
               .arg(phase.frames > 0 ? 100.0 * phase.placeholderFrames / phase.frames : 0, 0, 'f', 1)
               .arg(phase.blankUnderPointer)
               .arg(phase.placeholdersAtRest);
}

}

int main(int argc, char **argv)
{
    Paths::setApplicationIdentity();
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList arguments = QCoreApplication::arguments();
    const qsizetype roundsArg = arguments.indexOf(QStringLiteral("--rounds"));
    const int rounds = roundsArg > 0 ? arguments.value(roundsArg + 1).toInt() : 3;
    // --programs A,B: builds to compare, each run in turn in every round (default: this build's).
    const qsizetype programsArg = arguments.indexOf(QStringLiteral("--programs"));
    const QStringList programs = programsArg > 0 ? arguments.value(programsArg + 1).split(QLatin1Char(','))
                                                 : QStringList{QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../quelo"))};

    const qsizetype storeArg = arguments.indexOf(QStringLiteral("--store"));
    if (storeArg > 0) {
        // Only the covered store, for a look at the program by hand.
        writeStore(arguments.value(storeArg + 1), coversFolder());
        return 0;
    }
    QTemporaryDir scratch;
    const QString coveredRoot = scratch.path() + QStringLiteral("/covered");
    const QString placeholderRoot = scratch.path() + QStringLiteral("/placeholder");
    writeStore(coveredRoot, coversFolder());
    writeStore(placeholderRoot, {});
    out << gameCount << " games over " << distinctCovers << " distinct covers; the program on 2 processors; " << rounds << " rounds\n";
    out.flush();
    for (int round = 1; round <= rounds; ++round) {
      for (const QString &program : programs) {
        const Figures covered = runProgram(program, coveredRoot, true, out);
        const Figures placeholder = runProgram(program, placeholderRoot, false, out);
        QFile load(QStringLiteral("/proc/loadavg"));
        load.open(QIODevice::ReadOnly);
        out << program << " (load average " << load.readAll().split(' ').value(0) << ")\n";
        out << "round " << round << ": RSS after both scrolls " << QString::number(covered.rssMb, 'f', 0) << " MB (placeholder store "
            << QString::number(placeholder.rssMb, 'f', 0) << " MB, +" << QString::number(covered.rssMb - placeholder.rssMb, 'f', 0) << ")\n";
        printPhase(out, QStringLiteral("wheel"), covered.wheel);
        printPhase(out, QStringLiteral("held key"), covered.key);
        printPhase(out, QStringLiteral("pointer crossing cards"), covered.pointer);
        out.flush();
      }
    }
    return 0;
}
