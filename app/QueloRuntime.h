#pragma once

#include <QUrl>

class QQmlEngine;

// The set-up shared by the program, the tests, the screenshot tool and the benchmarks.
namespace QueloRuntime {
void prepareProcess();                    // before the application object
void prepareApplication();                // after it: names, window icon, style, icon fonts
void prepareEngine(QQmlEngine &engine);   // web images through the disk cache, picture files decoded off the GUI thread
QUrl rootUrl();                           // the root window's QML
}
