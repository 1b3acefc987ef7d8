#include "app/QueloRuntime.h"

#include "platform/NoWebAccessFactory.h"
#include "platform/Paths.h"
#include "kit/PictureFile.h"
#include "kit/PictureLoader.h"
#include "platform/StartupTrace.h"
#include "platform/WebEngineSupport.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QQmlEngine>
#include <QQuickStyle>

namespace QueloRuntime {

void prepareProcess()
{
    WebEngineSupport::initialize();
    StartupTrace::mark("web engine set up");
}

void prepareApplication()
{
    Paths::setApplicationIdentity();
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Project Quelo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUELO_VERSION));
    // The installed menu entry is <app id>.desktop and shows the same icon as the window.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUELO_APP_ID));
    QIcon icon;
    icon.addFile(QStringLiteral(":/Quelo/assets/appicon/quelo-48.png"));
    icon.addFile(QStringLiteral(":/Quelo/assets/appicon/quelo-256.png"));
    QGuiApplication::setWindowIcon(icon);
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    QFontDatabase::addApplicationFont(QStringLiteral(":/Quelo/assets/fonts/QueloIcons-Filled.ttf"));
    QFontDatabase::addApplicationFont(QStringLiteral(":/Quelo/assets/fonts/QueloIcons-Round.ttf"));
}

void prepareEngine(QQmlEngine &engine)
{
    // The floors' QML modules live under qrc:/Quelo/<Module> (qrc:/Quelo/Kit, ...).
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.setNetworkAccessManagerFactory(new NoWebAccessFactory);
    // Made here, on the application's thread, where it fetches web pictures.
    PictureLoader::shared();
    engine.addImageProvider(PictureFileProvider::providerId, new PictureFileProvider(false));
    engine.addImageProvider(PictureFileProvider::webProviderId, new PictureFileProvider(true));
}

QUrl rootUrl()
{
    return QUrl(QStringLiteral("qrc:/Quelo/App/Main.qml"));
}

}
