#include "DataService.h"
#include "MemoryRelease.h"
#include "Paths.h"
#include "PlayRecorder.h"
#include "QueloRuntime.h"
#include "WindowControl.h"
#include "WindowPreparation.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(QueloPlugin)

int main(int argc, char *argv[])
{
    QueloRuntime::prepareProcess();
    // The library is read on a worker while the application starts and the window's QML loads;
    // both are done before the window shows. The store's folder only needs the program's name.
    Paths::setApplicationIdentity();
    DataService::beginInit(Paths::storeDir());

    QApplication app(argc, argv);
    QueloRuntime::prepareApplication();

    QQmlApplicationEngine engine;
    QueloRuntime::prepareEngine(engine);
    engine.load(QueloRuntime::rootUrl());
    DataService::completeInit();
    PlayRecorder::settleInterruptedRun();  // a game's run that the last start could not finish
    MemoryRelease::returnFreedMemory();
    auto *window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    if (!window)
        return 1;

    QtWindowControl control(window);
    WindowControl::setCurrent(&control);
    WindowPreparation::run(control, [&control] { WindowPreparation::showAndFocus(control, DataService::loadFullScreen()); });

    const int result = app.exec();
    WindowControl::setCurrent(nullptr);
    DataService::shutdown();  // every pending write reaches the disk before the process ends
    return result;
}
