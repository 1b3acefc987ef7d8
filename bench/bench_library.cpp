// Library at scale: stores of 0, 1k, 10k and 40k games, and 40k games with a cover file each.
//   bench_library            prints the tables (build with -DQUELO_BENCHMARK_BUILD=ON, Release)
//   bench_library --child    one start of the program on the store that XDG_DATA_HOME points at
//   bench_library --child-fling   one start, then the views flung from end to end
//   bench_library --covers-only   only the covered store's figures
// Run it under Xvfb (xvfb-run -a -s "-screen 0 1920x1080x24").

#include "TestEnvironment.h"
#include "BenchCovers.h"
#include "BenchFigures.h"
#include "model/DataService.h"
#include "platform/MemoryRelease.h"
#include "shell/QueloShellState.h"
#include "LibrarySeed.h"
#include "library/LibraryViewState.h"
#include "platform/Paths.h"
#include "model/SystemCatalogue.h"
#include "app/QueloRuntime.h"
#include "UiHarness.h"
#include "model/Library.h"
#include "app/Program.h"
#include "app/QmlModules.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QtQml/qqmlextensionplugin.h>
#include <algorithm>
#include <atomic>
#include <string_view>

namespace {
using BenchFigures::median;
using BenchFigures::residentMegabytes;

const QList<int> librarySizes = {0, 1000, 10000, 40000};
const QString searchText = QStringLiteral("moon hop");
const int startRounds = 7;

double milliseconds(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

void pointDataAt(const QString &root)
{
    qputenv("XDG_DATA_HOME", (root + QStringLiteral("/data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (root + QStringLiteral("/config")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (root + QStringLiteral("/cache")).toLocal8Bit());
}

// Titles and consoles as an import would bring them: many consoles, some outside the list. With a
// covers folder, game i has the picture file cover-<i>.jpg there.
void writeLibrary(int size, const QString &coversFolder = {})
{
    TestEnvironment::openStore(Paths::storeDir());
    LibrarySeed::storeGeneratedLibrary(size, coversFolder);
    TestEnvironment::closeStore();
}

double storeLoadMs()
{
    QList<double> runs;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer timer;
        timer.start();
        TestEnvironment::openStore(Paths::storeDir());
        runs << milliseconds(timer);
        TestEnvironment::closeStore();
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
    TestEnvironment::openStore(Paths::storeDir());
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
    TestEnvironment::closeStore();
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
        TestEnvironment::program().completeStart();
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
    QObject::connect(TestEnvironment::games(), &GameListModel::countChanged, [&] { pageMs = milliseconds(timer); });
    timer.start();
    TestEnvironment::library().addGame(new Game({QStringLiteral("Bench Added"), QStringLiteral("PC")}));
    waitForFrame(ui.window());
    out << "ADD " << pageMs << ' ' << milliseconds(timer) << Qt::endl;

    waitForFrame(ui.window());
    timer.start();
    shell->setProperty("searchQuery", QStringLiteral("moon"));
    waitForFrame(ui.window());
    out << "SEARCH " << milliseconds(timer) << Qt::endl;
    return 0;
}

// Covers as users have them: 600 x 900 JPEG files of 100-300 KB with varied content. Drawing and
// encoding 40,000 pictures would take this machine many minutes, so 500 different pictures are
// drawn and each is written to 80 files that differ by a comment segment: every game has a file
// of its own, to be read and decoded on its own. The folder is kept for later runs.
const int coverCount = 40000;
const int distinctCovers = 500;

QByteArray drawnCover(int seed)
{
    QRandomGenerator random(seed);
    QImage image(600, 900, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, random.bounded(600), 900);
    gradient.setColorAt(0, QColor::fromHsv(random.bounded(360), 160, 90));
    gradient.setColorAt(1, QColor::fromHsv(random.bounded(360), 200, 230));
    painter.fillRect(image.rect(), gradient);
    painter.setPen(Qt::NoPen);
    for (int shape = 0; shape < 40; ++shape) {
        painter.setBrush(QColor::fromHsv(random.bounded(360), random.bounded(256), random.bounded(256), 60 + random.bounded(160)));
        const QRect box(random.bounded(-100, 600), random.bounded(-100, 900), random.bounded(20, 300), random.bounded(20, 300));
        shape % 2 ? painter.drawEllipse(box) : painter.drawRect(box);
    }
    painter.setPen(Qt::white);
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 48, QFont::Bold));
    painter.drawText(QRect(30, 600, 540, 260), Qt::AlignCenter | Qt::TextWordWrap, QStringLiteral("Cover %1").arg(seed));
    painter.end();
    return BenchCovers::grainedJpeg(image, random);
}

QString coversFolder()
{
    const QString folder = QDir::tempPath() + QStringLiteral("/quelo-bench-covers");
    const QString done = folder + QStringLiteral("/complete-%1").arg(coverCount);
    if (QFile::exists(done))
        return folder;
    QDir().mkpath(folder);
    QList<QByteArray> pictures;
    for (int i = 0; i < distinctCovers; ++i)
        pictures << drawnCover(i);
    for (int i = 0; i < coverCount; ++i) {
        const QByteArray &picture = pictures.at(i % distinctCovers);
        const QByteArray comment = QByteArray("game ") + QByteArray::number(i);
        const int length = int(comment.size()) + 2;
        QFile file(folder + QStringLiteral("/cover-%1.jpg").arg(i));
        file.open(QIODevice::WriteOnly);
        file.write(picture.left(2));  // start of image, then a comment segment
        file.write(QByteArray("\xFF\xFE", 2) + char(length >> 8) + char(length & 0xFF) + comment);
        file.write(picture.mid(2));
    }
    QFile(done).open(QIODevice::WriteOnly);
    return folder;
}

// Frame times from the render thread, and the first frame taken once a condition holds: checked
// on the GUI thread just before each frame is handed to the renderer, stamped when it is swapped.
class FrameClock
{
public:
    explicit FrameClock(QQuickWindow *window) : m_window(window)
    {
        m_clock.start();
        m_taken = QObject::connect(window, &QQuickWindow::afterAnimating, window, [this] {
            if (m_condition && !m_met && m_condition())
                m_met = true;
        });
        m_swapped = QObject::connect(window, &QQuickWindow::frameSwapped, window, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            const QMutexLocker locked(&m_lock);
            m_swaps << now;
            if (m_met && m_metAtNs < 0)
                m_metAtNs = now;
        }, Qt::DirectConnection);
    }
    ~FrameClock()
    {
        QObject::disconnect(m_taken);
        QObject::disconnect(m_swapped);
    }
    double nowMs() const { return double(m_clock.nsecsElapsed()) / 1e6; }
    // From now on: the first frame in which the condition holds; its time in ms, -1 when none
    // came within the timeout.
    double waitForFrameWhere(const std::function<bool()> &condition, int timeoutMs = 20000)
    {
        {
            const QMutexLocker locked(&m_lock);
            m_metAtNs = -1;
        }
        m_met = false;
        m_condition = condition;
        m_window->update();
        UiHarness::waitFor([this] {
            m_window->update();  // frames keep coming even when nothing moves
            const QMutexLocker locked(&m_lock);
            return m_metAtNs >= 0;
        }, timeoutMs);
        m_condition = {};
        const QMutexLocker locked(&m_lock);
        return m_metAtNs < 0 ? -1 : double(m_metAtNs) / 1e6;
    }
    // Frame intervals (ms) of the frames swapped between two times (ms).
    QList<double> intervals(double fromMs, double toMs)
    {
        const QMutexLocker locked(&m_lock);
        QList<double> result;
        qint64 previous = -1;
        for (const qint64 swap : std::as_const(m_swaps)) {
            if (swap < fromMs * 1e6 || swap > toMs * 1e6)
                continue;
            if (previous >= 0)
                result << double(swap - previous) / 1e6;
            previous = swap;
        }
        return result;
    }

private:
    QQuickWindow *m_window;
    QElapsedTimer m_clock;
    QMetaObject::Connection m_taken;
    QMetaObject::Connection m_swapped;
    std::function<bool()> m_condition;
    std::atomic<bool> m_met = false;
    QMutex m_lock;
    QList<qint64> m_swaps;
    qint64 m_metAtNs = -1;
};

void collectCovers(QQuickItem *item, QList<QQuickItem *> &covers)
{
    for (QQuickItem *child : item->childItems()) {
        if (!child->isVisible())
            continue;
        if (child->property("shown").isValid() && child->property("waiting").isValid())
            covers << child;
        else
            collectCovers(child, covers);
    }
}

// Every cover that is at least partly inside the view shows its picture (and there is one).
bool visibleCoversShown(QQuickItem *view)
{
    const QRectF seen = view->mapRectToScene(QRectF(0, 0, view->width(), view->height()));
    QList<QQuickItem *> covers;
    collectCovers(view, covers);
    int inside = 0;
    for (QQuickItem *cover : std::as_const(covers)) {
        const QRectF place = cover->mapRectToScene(QRectF(0, 0, cover->width(), cover->height()));
        if (!place.intersects(seen) || place.intersected(seen).isEmpty())
            continue;
        ++inside;
        if (!cover->property("shown").toBool())
            return false;
    }
    return inside > 0;
}

QString frameFigures(QList<double> frames)
{
    std::sort(frames.begin(), frames.end());
    if (frames.isEmpty())
        return QStringLiteral("0 0 0 0 0");
    const auto over = std::count_if(frames.cbegin(), frames.cend(), [](double ms) { return ms > 33; });
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(frames.size())
        .arg(frames.at(frames.size() / 2), 0, 'f', 1)
        .arg(frames.at(std::min(frames.size() - 1, qsizetype(frames.size() * 0.95))), 0, 'f', 1)
        .arg(over)
        .arg(frames.last(), 0, 'f', 1);
}

constexpr int flingMs = 4000;

// The grid's scroll bar handle dragged from top to bottom in flingMs with the mouse.
void dragScrollBar(UiHarness &ui, QQuickItem *bar)
{
    const double size = bar->property("size").toDouble();
    const QPointF top = bar->mapToScene(QPointF(bar->width() / 2, bar->height() * size / 2));
    const QPointF bottom = bar->mapToScene(QPointF(bar->width() / 2, bar->height() * (1 - size / 2) + 5));
    QTest::mousePress(ui.window(), Qt::LeftButton, {}, top.toPoint());
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < flingMs) {
        const double t = double(timer.elapsed()) / flingMs;
        QTest::mouseMove(ui.window(), (top + (bottom - top) * t).toPoint());
        QTest::qWait(8);
    }
    QTest::mouseMove(ui.window(), bottom.toPoint());
    QTest::mouseRelease(ui.window(), Qt::LeftButton, {}, bottom.toPoint());
}

// A row of covers without a scroll bar moved from its start to its end in flingMs, as a drag of
// a scroll bar would move it.
void sweepRow(QQuickItem *row)
{
    const double end = row->property("contentWidth").toDouble() - row->width() + row->property("originX").toDouble();
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < flingMs) {
        row->setProperty("contentX", end * double(timer.elapsed()) / flingMs);
        QTest::qWait(8);
    }
    row->setProperty("contentX", end);
}

// One fling: frame figures while it lasts, the time from its end until every cover in view shows
// (covered store only), and the resident memory after it.
void reportFling(QTextStream &out, const char *name, FrameClock &frames, QQuickItem *view, bool covered,
                 const std::function<void()> &fling)
{
    UiHarness::settle(800);
    const double start = frames.nowMs();
    fling();
    const double stop = frames.nowMs();
    const double shown = covered ? frames.waitForFrameWhere([view] { return visibleCoversShown(view); }) : -1;
    UiHarness::settle(500);
    out << "FLING " << name << ' ' << frameFigures(frames.intervals(start, stop)) << ' '
        << (shown < 0 ? -1 : shown - stop) << ' ' << residentMegabytes() << Qt::endl;
}

LibraryViewState *pageState(UiHarness &ui)
{
    return qobject_cast<LibraryViewState *>(ui.find(QStringLiteral("libraryViewState")));
}

// Started like runChild; then the covers of the first screen, and the flings through the grid,
// an opened console folder (list mode) and an opened console (carousel mode).
int runFlingChild(bool covered)
{
    QueloRuntime::prepareApplication();
    UiHarness ui([] {
        TestEnvironment::program().completeStart();
        MemoryRelease::returnFreedMemory();
    });
    auto *shell = qobject_cast<QueloShellState *>(ui.find(QStringLiteral("shellState")));
    FrameClock frames(ui.window());
    if (!shell || !UiHarness::waitFor([&] { return ui.item(QStringLiteral("libraryGrid")) != nullptr; }, 20000))
        return 1;
    QQuickItem *grid = ui.item(QStringLiteral("libraryGrid"));
    waitForFrame(ui.window());
    QTextStream out(stdout);
    out << "READY " << residentMegabytes() << Qt::endl;
    if (covered) {
        frames.waitForFrameWhere([grid] { return visibleCoversShown(grid); });
        out << "COVERS" << Qt::endl;
    }

    reportFling(out, "grid", frames, grid, covered,
                [&] { dragScrollBar(ui, ui.item(QStringLiteral("libraryGridScrollBar"))); });

    // A console of the list (folders and the carousel show only those); every store has many of its games.
    const QString console = SystemCatalogue::all().first().displayName;
    LibraryViewState *old = pageState(ui);
    shell->setViewMode(ViewMode::list);
    UiHarness::waitFor([&] { return pageState(ui) && pageState(ui) != old; });
    UiHarness::settle(800);
    pageState(ui)->toggleFolder(console);
    UiHarness::settle(800);
    QQuickItem *folder = ui.item(QStringLiteral("folderStrip_") + console);
    auto *strip = folder ? qobject_cast<QQuickItem *>(folder->property("item").value<QObject *>()) : nullptr;
    if (!strip)
        return 1;
    reportFling(out, "list", frames, strip, covered, [&] { sweepRow(strip); });

    old = pageState(ui);
    shell->setViewMode(ViewMode::carousel);
    UiHarness::waitFor([&] { return pageState(ui) && pageState(ui) != old; });
    UiHarness::settle(800);
    pageState(ui)->openConsole(console);
    QQuickItem *row = nullptr;
    UiHarness::waitFor([&] { return (row = ui.item(QStringLiteral("expandedGames"))) != nullptr; });
    reportFling(out, "carousel", frames, row, covered, [&] { sweepRow(row); });
    return 0;
}

struct FlingFigures {
    double startMs = 0;
    double coversMs = 0;
    double readyRssMb = 0;
    QMap<QString, QString> flings;  // view -> frames median p95 over33 max coversAfter rss
};

FlingFigures startFlingChild(bool covered)
{
    FlingFigures figures;
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    child.start(QCoreApplication::applicationFilePath(), {covered ? QStringLiteral("--child-fling-covered") : QStringLiteral("--child-fling")});
    while (child.waitForReadyRead(120000) || child.canReadLine()) {
        while (child.canReadLine()) {
            const QByteArray line = child.readLine().trimmed();
            const QList<QByteArray> words = line.split(' ');
            if (words.first() == "READY") {
                figures.startMs = milliseconds(timer);
                figures.readyRssMb = words.value(1).toDouble();
            } else if (words.first() == "COVERS") {
                figures.coversMs = milliseconds(timer);
            } else if (words.first() == "FLING") {
                figures.flings.insert(QString::fromUtf8(words.value(1)), QString::fromUtf8(line.mid(6 + words.value(1).size() + 1)));
            }
        }
        if (child.state() == QProcess::NotRunning)
            break;
    }
    child.waitForFinished(60000);
    return figures;
}

double loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().split(' ').first().toDouble() : 0;
}

// The 40k store without covers and with a cover file for every game, started in turn.
void printCoveredFigures(const QString &scratch, QTextStream &out)
{
    const int rounds = 3;
    const QString covers = coversFolder();
    const QString plainRoot = scratch + QStringLiteral("/fling-plain");
    const QString coveredRoot = scratch + QStringLiteral("/fling-covered");
    pointDataAt(plainRoot);
    writeLibrary(coverCount);
    pointDataAt(coveredRoot);
    writeLibrary(coverCount, covers);
    out << "\n40,000 games, placeholder covers vs a 600x900 JPEG file each; " << rounds << " rounds, flings of "
        << flingMs << " ms\n";
    for (int round = 0; round < rounds; ++round) {
        for (const bool covered : {false, true}) {
            pointDataAt(covered ? coveredRoot : plainRoot);
            const double load = loadAverage();
            const FlingFigures figures = startFlingChild(covered);
            out << (covered ? "covered    " : "placeholder") << " load " << QString::number(load, 'f', 1) << "  start to ready frame "
                << QString::number(figures.startMs, 'f', 0) << " ms";
            if (covered)
                out << ", to every visible cover shown " << QString::number(figures.coversMs, 'f', 0) << " ms";
            out << ", RSS at ready " << QString::number(figures.readyRssMb, 'f', 1) << " MB\n";
            for (auto fling = figures.flings.cbegin(); fling != figures.flings.cend(); ++fling)
                out << "    fling " << fling.key() << ": frames median p95 over33 max, covers after stop ms, RSS MB: "
                    << fling.value() << '\n';
            out.flush();
        }
    }
}

void sortByStart(QList<ChildFigures> &runs)
{
    std::sort(runs.begin(), runs.end(), [](const auto &a, const auto &b) { return a.startMs < b.startMs; });
}

void printFigures(bool coversOnly)
{
    QTemporaryDir scratch;
    QTextStream out(stdout);
#ifndef QUELO_BENCHMARK_BUILD
    out << "note: not a benchmark build; every start includes the 3-second splash\n";
#endif
    if (coversOnly)
        return printCoveredFigures(scratch.path(), out);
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
    out.flush();
    printCoveredFigures(scratch.path(), out);
}

}

int main(int argc, char **argv)
{
    const auto given = [&](const char *option) { return std::find(argv, argv + argc, std::string_view(option)) != argv + argc; };
    const bool covered = given("--child-fling-covered");
    const bool fling = covered || given("--child-fling");
    const bool child = fling || given("--child");
    QueloRuntime::prepareProcess();
    Paths::setApplicationIdentity();
    if (child)
        TestEnvironment::program();  // the store opens and the library is read, as the program's start does
    QApplication app(argc, argv);
    if (fling)
        return runFlingChild(covered);
    if (child)
        return runChild();
    printFigures(given("--covers-only"));
    return 0;
}
