#pragma once

#include "import/GameSource.h"

// The games in a folder of ROMs and its sub-folders. Every file whose extension some console
// uses is a game, except the parts of a multi-file game: the files a .cue, .gdi or .m3u sheet
// lists belong to that sheet, and a PlayStation 3 game folder is one game. Links are followed,
// each folder walked once.
class RomFolderSource : public GameSource
{
public:
    // The console choice that lets each game's console be found from its file and folders.
    static inline const QString detect = QStringLiteral("Detect");

    // console: a name as typed ("ps2"), normalised for every game found, or `detect` (or empty).
    RomFolderSource(const QString &folder, const QString &console);

    QString name() const override;
    QString unavailableReason() const override;
    QList<FoundGame> findGames(ScanControl &control) const override;

private:
    QString m_folder;
    QString m_console;  // empty with `detect`
};
