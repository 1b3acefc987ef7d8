#pragma once

#include <QtQml/qqmlextensionplugin.h>

// Every floor's QML module is linked in statically (quelo_qml_modules); naming its plugin here
// keeps its type registrations in the program. Include it once in each program's main file.
Q_IMPORT_QML_PLUGIN(Quelo_PlatformPlugin)
Q_IMPORT_QML_PLUGIN(Quelo_ModelPlugin)
Q_IMPORT_QML_PLUGIN(Quelo_KitPlugin)
Q_IMPORT_QML_PLUGIN(Quelo_DetailsPlugin)
Q_IMPORT_QML_PLUGIN(Quelo_LibraryPlugin)
Q_IMPORT_QML_PLUGIN(Quelo_ThemesPlugin)
Q_IMPORT_QML_PLUGIN(Quelo_ViewsPlugin)
Q_IMPORT_QML_PLUGIN(Quelo_ImportPlugin)
Q_IMPORT_QML_PLUGIN(Quelo_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Quelo_AppPlugin)
