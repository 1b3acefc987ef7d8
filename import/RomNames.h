#pragma once

#include <QString>

// What a ROM's file name says, in the naming of the No-Intro and Redump sets and the older
// GoodTools and scene names: "Legend of Zelda, The - A Link to the Past (USA) (Rev 1).sfc".
// Pure; never fails.
namespace RomNames {

struct Name {
    QString title;    // "The Legend of Zelda - A Link to the Past": the set's punctuation kept
    QString variant;  // the tags that tell copies apart: "USA, Rev 1"; empty when none
    int disc = 0;     // "(Disc 2)" gives 2; 0 when the name has no disc number
    bool isBios = false;        // "[BIOS]" in the name, or a common BIOS file name
    bool isSwitchExtra = false; // a Switch update or DLC ("[UPD]", "[DLC]", or such a title id)
};

// fileName: a file's name with its extension, or a folder's name (hasExtension false).
Name parse(const QString &fileName, bool hasExtension = true);

}
