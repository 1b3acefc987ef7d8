#pragma once

#include <QString>
#include <QStringView>

// What a file's extension says about a ROM folder's file: whether it is a game file at all, and
// its console when only one of the library's consoles uses that extension.
namespace RomExtensions {

struct Match {
    bool isGameFile = false;  // some console uses this extension
    QString console;          // its display name when exactly one does; empty when several do
};

// The extension without its dot, in any case ("GBA", "iso").
Match match(QStringView extension);

}
