#include "WebEngineSupport.h"

#include <QByteArray>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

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
    QtWebEngineQuick::initialize();
}
