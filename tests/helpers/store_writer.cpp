// Saves changes to a store for the crash and exit tests.
//   store_writer <store folder> loop   saves ever newer libraries until killed; prints each generation
//                                      once it is on disk
//   store_writer <store folder> exit   saves one large library, then ends the way the program does
#include "app/Program.h"
#include "model/DataService.h"
#include "model/Library.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {
void saveGeneration(Library &library, int generation, int games)
{
    QList<Game *> list;
    for (int i = 0; i < games; ++i) {
        Game::Fields f;
        f.title = QStringLiteral("gen-%1").arg(generation);
        f.console = QStringLiteral("PC");
        f.description = QString(200, QLatin1Char('x'));
        list << new Game(f);
    }
    library.replaceAll(list);
    DataService::settings()->setUserName(QStringLiteral("gen-%1").arg(generation));
}
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 2;
    Program program(args.at(1));
    program.completeStart();
    if (args.at(2) == QLatin1String("exit")) {
        saveGeneration(program.library(), 1, 20000);
        program.closeStore();
        return 0;
    }
    QTextStream out(stdout);
    for (int generation = 1;; ++generation) {
        saveGeneration(program.library(), generation, 500 + generation % 7 * 100);
        DataService::flush();
        out << generation << Qt::endl;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // frees replaced games
    }
}
