#include "app/SecondStart.h"

#include "app/QueloRuntime.h"
#include "platform/SingleInstance.h"
#include "platform/WindowActivation.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <cstdio>

namespace {
bool hasDisplay()
{
#if defined(Q_OS_WIN)
    return true;
#else
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#endif
}
}

namespace SecondStart {

int handOverOrExplain(SingleInstance &instance, int argc, char *argv[])
{
    {
        QCoreApplication core(argc, argv);
        if (instance.heldByAnother() && instance.handOver(WindowActivation::startupIdOfThisStart()))
            return 0;
    }
    const QString message = instance.busyMessage();
    std::fprintf(stderr, "%s\n", qPrintable(message));
    if (hasDisplay()) {
        QApplication app(argc, argv);
        QueloRuntime::prepareApplication();
        QMessageBox::warning(nullptr, QGuiApplication::applicationDisplayName(), message);
    }
    return 1;
}

}
