#include "app/CommandLine.h"
#include "model/DataService.h"
#include "model/EmulatorSetup.h"
#include "platform/MemoryRelease.h"
#include "platform/Paths.h"
#include "app/Program.h"
#include "app/QueloRuntime.h"
#include "app/SecondStart.h"
#include "platform/SingleInstance.h"
#include "platform/StartupTrace.h"
#include "app/Translations.h"
#include "platform/WindowActivation.h"
#include "platform/WindowBackground.h"
#include "platform/WindowControl.h"
#include "app/WindowPreparation.h"
#include "app/QmlModules.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

int main(int argc, char *argv[])
{
    if (const auto answered = CommandLine::answer(argc, argv))
        return *answered;  // before anything needs a display or touches the store
    StartupTrace::mark("main");
    // The store's folder only needs the program's name. Nothing reads or writes it before its lock
    // is ours.
    Paths::setApplicationIdentity();
    SingleInstance instance(Paths::storeDir());
    if (!instance.lockStore())
        return SecondStart::handOverOrExplain(instance, argc, argv);

    QueloRuntime::prepareProcess();
    // The library is read on a worker while the application starts and the window's QML loads;
    // both are done before the window shows.
    Program program(Paths::storeDir());

    QApplication app(argc, argv);
    instance.listen();
    StartupTrace::mark("application");
    QueloRuntime::prepareApplication();
    Translations::install(QLocale::system());
    StartupTrace::mark("style and fonts");

    QQmlApplicationEngine engine;
    QueloRuntime::prepareEngine(engine);
    StartupTrace::mark("engine");
    engine.load(QueloRuntime::rootUrl());
    StartupTrace::mark("root loaded");
    program.completeStart();
    StartupTrace::mark("library read taken");
    EmulatorSetup::instance()->load();      // what was found before; the first start looks in the background
    MemoryRelease::returnFreedMemory();
    auto *window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    if (!window)
        return 1;

    StartupTrace::watch(window);
    if (QObject *themeState = window->findChild<QObject *>(QStringLiteral("themeState"))) {
        if (QObject *theme = themeState->property("currentTheme").value<QObject *>())
            WindowBackground::fillUntilDrawn(window, theme->property("bg").value<QColor>());
    }
    QtWindowControl control(window);
    WindowControl::setCurrent(&control);
    WindowPreparation::run(control, [&control] { WindowPreparation::showAndFocus(control, DataService::settings()->fullScreen()); });
    // A later start brings the window to the front: out of the taskbar, and full screen again if it
    // was (a desktop may forget that while the window is minimised).
    QObject::connect(&instance, &SingleInstance::showRequested, window, [&control, window](const QByteArray &startupId) {
        if (!window->isVisible())
            return;  // it shows when it is prepared
        WindowPreparation::showAndFocus(control, DataService::settings()->fullScreen());
        WindowActivation::activate(window, startupId);
    });
    StartupTrace::mark("window shown");

    const int result = app.exec();
    WindowControl::setCurrent(nullptr);
    program.closeStore();  // every pending write reaches the disk before the process ends
    return result;
}
