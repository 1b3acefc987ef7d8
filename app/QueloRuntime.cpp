#include "QueloRuntime.h"

#include "CachingNetworkFactory.h"
#include "Paths.h"
#include "WebEngineSupport.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickStyle>

namespace QueloRuntime {

void prepareProcess()
{
    WebEngineSupport::initialize();
}

void prepareApplication()
{
    Paths::setApplicationIdentity();
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Project Quelo"));
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    QFontDatabase::addApplicationFont(QStringLiteral(":/Quelo/assets/fonts/QueloIcons-Filled.ttf"));
    QFontDatabase::addApplicationFont(QStringLiteral(":/Quelo/assets/fonts/QueloIcons-Round.ttf"));
}

void prepareEngine(QQmlEngine &engine)
{
    // The Quelo module's QML files live under qrc:/Quelo.
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.setNetworkAccessManagerFactory(new CachingNetworkFactory(Paths::cacheDir() + QStringLiteral("/images")));
}

QUrl rootUrl()
{
    return QUrl(QStringLiteral("qrc:/Quelo/app/Main.qml"));
}

}
