// Importing 10,000 games from a Steam folder into a library of 40,000, through the real window.
//   bench_import            prints the figures of five rounds (build with -DQUELO_BENCHMARK_BUILD=ON, Release)
//   bench_import --child    one round on the store and home that XDG_DATA_HOME and HOME point at
// Run it under Xvfb (xvfb-run -a -s "-screen 0 1920x1080x24").
//
// A round opens "Import Games", chooses Steam, waits for the preview, then confirms. From the
// confirming click until half a second after the new library page is on screen it watches the GUI
// thread (a 1 ms timer: the longest gap between its ticks is the longest stall), the frames, and
// the store folder (each save of the library replaces its file once).

#include "TestEnvironment.h"
#include "model/DataService.h"
#include "import/ImportDialogState.h"
#include "platform/Paths.h"
#include "app/QueloRuntime.h"
#include "UiHarness.h"
#include "model/Library.h"
#include "app/QmlModules.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>
#include <algorithm>
#include <atomic>
#include <string_view>
#include <sys/inotify.h>
#include <time.h>
#include <unistd.h>

namespace {

constexpr int libraryGames = 40000;
constexpr int steamGames = 10000;
constexpr int rounds = 5;
constexpr int frameBudgetMs = 16;

double milliseconds(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
}

void pointDataAt(const QString &root)
{
    qputenv("XDG_DATA_HOME", (root + QStringLiteral("/data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (root + QStringLiteral("/config")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (root + QStringLiteral("/cache")).toLocal8Bit());
}

void writeLibrary(const QString &storeFolder)
{
    TestEnvironment::openStore(storeFolder);
    QList<Game *> games;
    for (int i = 0; i < libraryGames; ++i) {
        Game::Fields fields;
        fields.title = QStringLiteral("Moon Hopper %1").arg(i);
        fields.console = i % 3 == 0 ? QStringLiteral("PC") : QStringLiteral("PlayStation 2");
        fields.type = i % 3 == 0 ? GameType::pc : GameType::emulation;
        fields.executablePath = QStringLiteral("/games/") + fields.title;
        fields.tags = {fields.console, QStringLiteral("Manual Add")};
        games << new Game(fields);
    }
    TestEnvironment::library().replaceAll(games);
    DataService::settings()->setUserName(QStringLiteral("Bench"));
    TestEnvironment::closeStore();
}

void writeSteamFolder(const QString &home)
{
    const QString steam = home + QStringLiteral("/.local/share/Steam");
    writeFile(steam + QStringLiteral("/steamapps/libraryfolders.vdf"),
              QStringLiteral("\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"%1\"\n\t}\n}\n").arg(steam).toUtf8());
    for (int i = 0; i < steamGames; ++i) {
        const QString id = QString::number(100000 + i);
        writeFile(steam + QStringLiteral("/steamapps/appmanifest_") + id + QStringLiteral(".acf"),
                  QStringLiteral("\"AppState\"\n{\n\t\"appid\"\t\t\"%1\"\n\t\"name\"\t\t\"Star Drift %2\"\n\t\"StateFlags\"\t\t\"4\"\n"
                                 "\t\"installdir\"\t\t\"Star Drift %2\"\n}\n")
                      .arg(id)
                      .arg(i)
                      .toUtf8());
    }
}

// Counts the times the library's file is replaced in the store folder.
class SaveCounter
{
public:
    explicit SaveCounter(const QString &storeFolder)
        : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        inotify_add_watch(m_fd, QFile::encodeName(storeFolder).constData(), IN_MOVED_TO | IN_CLOSE_WRITE);
        m_notifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { read(); });
    }
    ~SaveCounter() { close(m_fd); }
    int count()
    {
        read();
        return m_count;
    }

private:
    void read()
    {
        alignas(inotify_event) char buffer[4096];
        ssize_t length;
        while ((length = ::read(m_fd, buffer, sizeof(buffer))) > 0) {
            for (char *p = buffer; p < buffer + length;) {
                const auto *event = reinterpret_cast<const inotify_event *>(p);
                if (event->len > 0 && std::string_view(event->name) == "myLibrary.json")
                    ++m_count;
                p += sizeof(inotify_event) + event->len;
            }
        }
    }

    int m_fd;
    std::unique_ptr<QSocketNotifier> m_notifier;
    int m_count = 0;
};

double threadProcessorMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// The longest time the GUI thread did not come back to its event loop, and every time over budget.
// On a machine shared with other work a gap also holds time the thread waited for a processor, so
// the processor time the thread used within each gap is kept as well.
class StallWatch
{
public:
    StallWatch()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const double now = milliseconds(m_clock);
            const double processor = threadProcessorMs();
            const double gap = now - m_last;
            const double used = processor - m_lastProcessor;
            m_last = now;
            m_lastProcessor = processor;
            m_longest = std::max(m_longest, gap);
            m_longestUsed = std::max(m_longestUsed, used);
            if (gap > frameBudgetMs)
                m_over << gap;
        });
    }
    void start()
    {
        m_clock.start();
        m_last = 0;
        m_lastProcessor = threadProcessorMs();
        m_timer.start();
    }
    void stop() { m_timer.stop(); }
    double longest() const { return m_longest; }
    double longestProcessor() const { return m_longestUsed; }
    QList<double> over() const { return m_over; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    double m_last = 0;
    double m_lastProcessor = 0;
    double m_longest = 0;
    double m_longestUsed = 0;
    QList<double> m_over;
};

QString list(const QList<double> &values)
{
    QStringList texts;
    for (const double value : values)
        texts << QString::number(value, 'f', 1);
    return texts.isEmpty() ? QStringLiteral("none") : texts.join(QLatin1Char(' '));
}

int runChild()
{
    QueloRuntime::prepareApplication();
    TestEnvironment::openStore(Paths::storeDir());
    UiHarness ui;
    QTextStream out(stdout);
    if (!ui.waitUntilReady(20000) || !UiHarness::waitFor([&] { return ui.item(QStringLiteral("importGamesButton")); }, 20000))
        return 1;
    UiHarness::settle(800);

    // The same watch over a quiet second, for comparison: what the screen costs on its own.
    StallWatch idle;
    idle.start();
    UiHarness::settle(1000);
    idle.stop();

    ui.click(QStringLiteral("importGamesButton"));
    UiHarness::settle(500);
    auto *state = qobject_cast<ImportDialogState *>(ui.find(QStringLiteral("importState")));
    QElapsedTimer scan;
    scan.start();
    StallWatch scanning;
    scanning.start();
    ui.click(QStringLiteral("importSource_Steam"));
    if (!state || !UiHarness::waitFor([state] { return state->stage() == ImportDialogState::Stage::preview; }, 60000))
        return 1;
    const double scanMs = milliseconds(scan);
    scanning.stop();
    UiHarness::settle(800);

    SaveCounter saves(Paths::storeDir());
    // The page area's current page; the new one is made while the old one is still released.
    QObject *area = ui.find(QStringLiteral("pageArea"));
    const QVariant oldPage = area->property("currentPage");
    // The new page is in a frame once it exists when the frame is taken (afterAnimating, on the GUI
    // thread, just before the scene is handed to the renderer); that frame is on screen when it is
    // swapped (on the render thread when Qt Quick renders threaded).
    std::atomic<bool> pageInFrame = false;
    std::atomic<qint64> pageShownNs = -1;
    QElapsedTimer confirm;
    StallWatch importing;
    const auto taken = QObject::connect(ui.window(), &QQuickWindow::afterAnimating, ui.window(), [&] {
        if (area->property("currentPage") != oldPage)
            pageInFrame = true;
    });
    const auto swapped = QObject::connect(ui.window(), &QQuickWindow::frameSwapped, ui.window(), [&] {
        qint64 none = -1;
        if (pageInFrame)
            pageShownNs.compare_exchange_strong(none, confirm.nsecsElapsed());
    }, Qt::DirectConnection);
    importing.start();
    confirm.start();
    ui.click(QStringLiteral("importDialogConfirm"));
    UiHarness::waitFor([&] { return pageShownNs >= 0; }, 20000);
    UiHarness::settle(500);
    importing.stop();
    QObject::disconnect(taken);
    QObject::disconnect(swapped);
    const double pageShownMs = double(pageShownNs) / 1e6;
    DataService::flush();

    out << "ROUND " << scanMs << ' ' << scanning.longest() << ' ' << pageShownMs << ' ' << importing.longest() << ' '
        << importing.longestProcessor() << ' ' << saves.count() << ' ' << TestEnvironment::games()->count() << ' ' << idle.longest() << " | " << list(importing.over())
        << Qt::endl;
    return 0;
}

void printFigures()
{
    QTemporaryDir scratch;
    QTextStream out(stdout);
#ifndef QUELO_BENCHMARK_BUILD
    out << "note: not a benchmark build; every round includes the 3-second splash\n";
#endif
    pointDataAt(scratch.path() + QStringLiteral("/setup"));  // nothing of the user's is touched
    const QString base = scratch.path() + QStringLiteral("/base");
    writeLibrary(base);
    const QString home = scratch.path() + QStringLiteral("/home");
    writeSteamFolder(home);
    qputenv("HOME", QFile::encodeName(home));

    out << "import " << steamGames << " Steam games into " << libraryGames << " games, " << rounds << " rounds\n"
        << "scan to preview ms   longest stall while scanning ms   confirm to new page on screen ms   "
           "longest stall importing ms (its processor time ms)   saves   games after   longest stall idle ms | stalls over 16 ms importing\n";
    out.flush();
    for (int round = 0; round < rounds; ++round) {
        pointDataAt(scratch.path() + QStringLiteral("/round%1").arg(round));
        QDir().mkpath(Paths::storeDir());
        for (const QString &name : QDir(base).entryList(QDir::Files))
            QFile::copy(base + QLatin1Char('/') + name, Paths::storeDir() + QLatin1Char('/') + name);

        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child")});
        child.waitForFinished(300000);
        for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
            if (line.startsWith("ROUND "))
                out << line.mid(6) << '\n';
        }
        out.flush();
    }
}

}

int main(int argc, char **argv)
{
    const bool child = std::find(argv, argv + argc, std::string_view("--child")) != argv + argc;
    QueloRuntime::prepareProcess();
    Paths::setApplicationIdentity();
    QApplication app(argc, argv);
    if (child)
        return runChild();
    printFigures();
    return 0;
}
