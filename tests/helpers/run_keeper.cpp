// Plays a game until it is killed, for the test of runs the program could not finish:
//   run_keeper <store folder> <game program> <refresh ms>
// Puts one PC game with that program into the store's library, launches it with the run record
// refreshed every <refresh ms>, prints "running" once the game has started, and runs on.
#include "app/Program.h"
#include "model/DataService.h"
#include "model/Library.h"
#include "library/GameLauncher.h"

#include <QCoreApplication>
#include <QTextStream>
#include <QTimer>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4)
        return 2;
    Program program(args.at(1));
    program.completeStart();
    Game::Fields fields;
    fields.title = QStringLiteral("Lantern Fall");
    fields.console = QStringLiteral("PC");
    fields.executablePath = args.at(2);
    auto *game = new Game(fields);
    program.library().replaceAll({game});

    GameLauncher launcher(program.library());
    launcher.setPlayTiming({args.at(3).toInt(), 0});
    launcher.launchGame(game);
    QTimer started;
    QObject::connect(&started, &QTimer::timeout, &app, [&] {
        if (!launcher.playRecorder().isRecording())
            return;
        started.stop();
        DataService::flush();
        QTextStream(stdout) << "running" << Qt::endl;
    });
    started.start(10);
    return app.exec();
}
