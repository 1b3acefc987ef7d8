// Sorting the library: 40,000 games by each order the sort control offers.
//   bench_sorting    prints, for each order, the median time of making the grid's view in that
//                    order (filter and sort, as choosing it does: wall clock and this thread's
//                    processor time) and of the sort alone
// Build Release (or RelWithDebInfo); it needs no display.

#include "BenchFigures.h"
#include "library/GameFilterModel.h"
#include "library/GameSort.h"
#include "model/ObjectListModel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTextStream>
#include <algorithm>
#include <numeric>
#include <time.h>

namespace {
using BenchFigures::median;
constexpr int gameCount = 40000;
constexpr int rounds = 9;

double milliseconds(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// Processor time of this thread, which other work on the machine does not lengthen.
double threadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Titles of two to four words, two thirds of the games played (at many moments, for many
// minutes), one in ten a favourite.
QList<Game *> makeGames()
{
    static const QStringList words = {"Moon", "Hopper", "lantern", "Sky", "Fort", "Tin", "orchard", "Pocket", "Drive", "Échappée",
                                      "Zelda", "Quest", "Island", "Tides", "Star", "Ōkami", "Garden", "Moss", "River", "Dream"};
    QRandomGenerator random(16);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QList<Game *> games;
    games.reserve(gameCount);
    for (int i = 0; i < gameCount; ++i) {
        Game::Fields fields;
        const int wordCount = 2 + int(random.bounded(3));
        QStringList title;
        for (int w = 0; w < wordCount; ++w)
            title << words.at(int(random.bounded(words.size())));
        fields.title = title.join(QLatin1Char(' ')) + QLatin1Char(' ') + QString::number(i % 97);
        fields.console = QStringLiteral("PC");
        if (random.bounded(3) != 0) {
            const qint64 minutes = random.bounded(60000);
            fields.playtime = QStringLiteral("%1h %2m").arg(minutes / 60).arg(minutes % 60);
            fields.playtimeSeconds = int(random.bounded(60));
            fields.lastPlayed = now.addSecs(-qint64(random.bounded(400 * 24 * 3600)));
        }
        fields.isFavourite = random.bounded(10) == 0;
        games << new Game(fields);
    }
    return games;
}
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    GameListModel library;
    library.reset(makeGames());
    QList<int> allRows(gameCount);
    std::iota(allRows.begin(), allRows.end(), 0);

    QTextStream out(stdout);
    out << "Sorting " << gameCount << " games, median of " << rounds << " rounds (ms)\n";
    out << QStringLiteral("%1 %2 %3 %4\n")
               .arg(QStringLiteral("order"), -18)
               .arg(QStringLiteral("view made"), 10)
               .arg(QStringLiteral("processor"), 10)
               .arg(QStringLiteral("sort only"), 10);
    for (const GameSort::Order order : GameSort::all()) {
        QList<double> viewTimes;
        QList<double> sortTimes;
        QList<double> viewProcessorTimes;
        for (int round = 0; round < rounds; ++round) {
            QElapsedTimer timer;
            timer.start();
            const double processorStart = threadMilliseconds();
            {
                GameFilterModel view(&library);
                view.setOrder(order);
                viewTimes << milliseconds(timer);
                viewProcessorTimes << threadMilliseconds() - processorStart;
            }

            QList<int> rows = allRows;
            timer.start();
            GameSort::sortRows(rows, library, order);
            sortTimes << milliseconds(timer);
        }
        out << QStringLiteral("%1 %2 %3 %4\n")
                   .arg(GameSort::label(order), -18)
                   .arg(median(viewTimes), 10, 'f', 2)
                   .arg(median(viewProcessorTimes), 10, 'f', 2)
                   .arg(median(sortTimes), 10, 'f', 2);
    }
    return 0;
}
