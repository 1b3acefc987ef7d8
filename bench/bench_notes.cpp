// Notes page at scale: the notes page opened over 0, 500 and 5,000 notes, then scrolled.
//   bench_notes            prints, for each size, the time from the page switch until the page is
//                          made and until its first frame is on screen (median of the rounds), how
//                          many note cards the page made, the process's resident memory with the page
//                          on screen, the frame time of the page standing still, and the frame times
//                          while the page scrolls steadily through its notes. Each size runs in a process of its own, so that memory left by
//                          one size does not count for the next.
//   bench_notes --notes N  one size: prints its row
// Run it under Xvfb (xvfb-run -a -s "-screen 0 1920x1080x24").

#include "BenchFigures.h"
#include "model/DataService.h"
#include "TestEnvironment.h"
#include "UiHarness.h"
#include "app/QmlModules.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QProcess>
#include <QTextStream>
#include <QtQml/qqmlextensionplugin.h>
#include <algorithm>
#include <atomic>

namespace {
using BenchFigures::residentMegabytes;

const QList<int> noteCounts = {0, 500, 5000};
const int rounds = 5;
const int notesTab = 3;
const int scrollMs = 4000;
const qreal scrollStep = 40;  // pixels a frame, about a brisk wheel

double percentile(QList<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(qMin(values.size() - 1, qsizetype(values.size() * fraction)));
}

void storeNotes(int count)
{
    QList<Note *> notes;
    for (int i = 0; i < count; ++i) {
        notes << new Note(QStringLiteral("Note %1").arg(i),
                          QStringLiteral("Boss rush plan %1: stock up before the third gate, circle left and wait "
                                         "for the shield to drop; the chest behind the waterfall holds a key.")
                              .arg(i));
    }
    DataService::notes()->reset(notes);
}

int noteCards(QQuickItem *item)
{
    int cards = item->objectName().startsWith(QLatin1String("noteCard_")) ? 1 : 0;
    for (QQuickItem *child : item->childItems())
        cards += noteCards(child);
    return cards;
}

int cardsOnPage(UiHarness &ui)
{
    QQuickItem *page = ui.item(QStringLiteral("notesView"));
    return page ? noteCards(page) : 0;
}

struct Opening {
    double madeMs = 0;
    double frameMs = 0;
};

// Switches from the library to the notes page and waits for the first frame synchronised after
// the page was made.
Opening openNotes(UiHarness &ui, QObject *shell)
{
    std::atomic<bool> made{false};
    std::atomic<bool> synced{false};
    std::atomic<qint64> swappedAt{-1};
    QElapsedTimer timer;
    // Both signals come from the render thread when Qt Quick renders threaded; the GUI thread
    // waits while a frame is synchronised.
    const auto syncWatch = QObject::connect(ui.window(), &QQuickWindow::beforeSynchronizing, ui.window(), [&] {
        if (made)
            synced = true;
    }, Qt::DirectConnection);
    const auto swapWatch = QObject::connect(ui.window(), &QQuickWindow::frameSwapped, ui.window(), [&] {
        qint64 none = -1;
        if (synced)
            swappedAt.compare_exchange_strong(none, timer.nsecsElapsed());
    }, Qt::DirectConnection);
    timer.start();
    QMetaObject::invokeMethod(shell, "switchTab", Q_ARG(int, notesTab));
    Opening opening;
    opening.madeMs = double(timer.nsecsElapsed()) / 1e6;
    made = true;
    ui.window()->update();
    UiHarness::waitFor([&] { return swappedAt.load() >= 0; }, 120000);
    QObject::disconnect(syncWatch);
    QObject::disconnect(swapWatch);
    opening.frameMs = double(swappedAt.load()) / 1e6;
    return opening;
}

struct Scrolling {
    int frames = 0;
    double medianMs = 0;
    double p95Ms = 0;
    double slowestMs = 0;
    int mostCards = 0;
};

// Moves the grid down by the step on every frame, as a flick does, and times the frames. With a
// step of 0 the page stands still and is drawn again every frame: the machine's own frame time.
Scrolling scrollNotes(UiHarness &ui, qreal step)
{
    QQuickItem *grid = ui.item(QStringLiteral("notesGrid"));
    Scrolling scrolling;
    if (!grid)
        return scrolling;
    const qreal end = grid->property("contentHeight").toReal() - grid->height();
    QList<qint64> swaps;
    QMutex swapsLock;
    QElapsedTimer clock;
    // afterAnimating comes on the GUI thread before each frame is synchronised; frameSwapped from
    // the render thread.
    const auto stepping = QObject::connect(ui.window(), &QQuickWindow::afterAnimating, grid, [&] {
        const qreal y = grid->property("contentY").toReal();
        grid->setProperty("contentY", y + step > end ? 0 : y + step);
        if (step == 0)
            ui.window()->update();
    });
    const auto swapWatch = QObject::connect(ui.window(), &QQuickWindow::frameSwapped, ui.window(), [&] {
        const QMutexLocker locked(&swapsLock);
        swaps << clock.nsecsElapsed();
    }, Qt::DirectConnection);
    clock.start();
    ui.window()->update();
    while (clock.elapsed() < scrollMs) {
        UiHarness::settle(100);
        scrolling.mostCards = qMax(scrolling.mostCards, cardsOnPage(ui));
    }
    QObject::disconnect(stepping);
    QObject::disconnect(swapWatch);
    const QMutexLocker locked(&swapsLock);
    QList<double> intervals;
    for (qsizetype i = 1; i < swaps.size(); ++i)
        intervals << double(swaps.at(i) - swaps.at(i - 1)) / 1e6;
    scrolling.frames = int(swaps.size());
    scrolling.medianMs = percentile(intervals, 0.5);
    scrolling.p95Ms = percentile(intervals, 0.95);
    scrolling.slowestMs = percentile(intervals, 1);
    return scrolling;
}

// Measures one size and prints its row.
int measure(int count)
{
    TestEnvironment::resetForNextClass();
    DataService::settings()->setUserName(QStringLiteral("Bench"));
    storeNotes(count);
    UiHarness ui;
    QObject *shell = ui.find(QStringLiteral("shellState"));
    if (!shell || !ui.waitUntilReady())
        return 1;
    UiHarness::settle(1000);
    QList<double> made;
    QList<double> frames;
    for (int round = 0; round < rounds; ++round) {
        if (round > 0) {
            QMetaObject::invokeMethod(shell, "switchTab", Q_ARG(int, 0));
            UiHarness::settle(1000);
        }
        const Opening opening = openNotes(ui, shell);
        made << opening.madeMs;
        frames << opening.frameMs;
        UiHarness::settle(1000);
    }
    const int cards = cardsOnPage(ui);
    const double rssMb = residentMegabytes();
    const Scrolling still = scrollNotes(ui, 0);
    const Scrolling scrolling = count > 0 ? scrollNotes(ui, scrollStep) : Scrolling();
    QTextStream(stdout) << QStringLiteral("%1 | %2 | %3 | %4 | %5 | %6 | %7 | %8 | %9 | %10 | %11\n")
                               .arg(count)
                               .arg(percentile(made, 0.5), 0, 'f', 1)
                               .arg(percentile(frames, 0.5), 0, 'f', 1)
                               .arg(cards)
                               .arg(rssMb, 0, 'f', 1)
                               .arg(still.medianMs, 0, 'f', 1)
                               .arg(scrolling.frames)
                               .arg(scrolling.medianMs, 0, 'f', 1)
                               .arg(scrolling.p95Ms, 0, 'f', 1)
                               .arg(scrolling.slowestMs, 0, 'f', 1)
                               .arg(scrolling.mostCards);
    return 0;
}

}

int main(int argc, char **argv)
{
    TestEnvironment::prepareProcess();
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const qsizetype notesAt = arguments.indexOf(QStringLiteral("--notes"));
    if (notesAt > 0)
        return measure(arguments.value(notesAt + 1).toInt());

    QTextStream out(stdout);
    out << "notes | page made ms | to first frame ms | note cards made | RSS MB | still frame median ms | scroll frames in "
        << scrollMs << " ms | frame median ms | 95th percentile ms | slowest ms | most cards while scrolling\n";
    out.flush();
    for (const int count : noteCounts) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--notes"), QString::number(count)});
        if (!child.waitForFinished(600000) || child.exitCode() != 0)
            return 1;
        out << child.readAllStandardOutput();
        out.flush();
    }
    return 0;
}
