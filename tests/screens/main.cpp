// The screenshot tool: renders the real app with a seeded temporary store into PNG files.
//   quelo_screens <output folder> [name-filter]
// Run it under Xvfb (xvfb-run -a -s "-screen 0 1920x1080x24"), where Qt Quick draws with OpenGL.

#include "ScreenRegistry.h"
#include "TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>
#include <QtQml/qqmlextensionplugin.h>
#include <vector>

Q_IMPORT_QML_PLUGIN(QueloPlugin)

namespace {
std::vector<ScreenScenario> &scenarios()
{
    static std::vector<ScreenScenario> all;
    return all;
}
}

int ScreenRegistry::add(ScreenScenario scenario)
{
    scenarios().push_back(std::move(scenario));
    return int(scenarios().size());
}

int main(int argc, char **argv)
{
    TestEnvironment::prepareProcess();
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        QTextStream(stderr) << "usage: quelo_screens <output folder> [name-filter]\n";
        return 2;
    }
    const QString outDir = args.at(1);
    const QString filter = args.value(2);
    QDir().mkpath(outDir);
    int failures = 0;
    for (const ScreenScenario &scenario : scenarios()) {
        if (!filter.isEmpty() && !scenario.name.contains(filter))
            continue;
        TestEnvironment::resetForNextClass();
        if (scenario.seed)
            scenario.seed();
        UiHarness ui;
        const bool arranged = scenario.arrange(ui);
        const QString file = outDir + QLatin1Char('/') + scenario.name + QStringLiteral(".png");
        if (!arranged || !ui.saveScreenshot(file)) {
            QTextStream(stderr) << "could not render " << scenario.name << "\n";
            ++failures;
        } else {
            QTextStream(stdout) << file << "\n";
        }
    }
    return failures;
}
