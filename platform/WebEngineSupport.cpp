#include "platform/WebEngineSupport.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QQuickWindow>

#if defined(Q_OS_LINUX)
#include <unistd.h>
#endif

void WebEngineSupport::initialize()
{
#if defined(Q_OS_LINUX)
    if (geteuid() == 0) {
        QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        if (!flags.contains("--no-sandbox"))
            qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (flags + " --no-sandbox").trimmed());
    }
#endif
    // What the engine needs from the application object: one OpenGL context that every window's
    // shares, and OpenGL for Qt Quick. The engine's libraries themselves load with the web page's
    // view, the first time the page shows, and set themselves up then.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
}
