#pragma once

#include <QByteArray>
#include <QString>

// A stored library of about 30 games over several consoles, as a user would have it: most with
// covers (picture files made in the temporary folder), some whose picture file is gone, some
// without any cover. A user name is stored too, so the program opens on the library.
namespace LibrarySeed {
void storeMixedLibrary();
// A library of the given size as an import would bring it: generated titles over many consoles,
// some outside the list; a user name so the program opens on it. The store must be open. With a
// covers folder, game i's cover is cover-<i>.jpg in it (the caller makes the files).
void storeGeneratedLibrary(int size, const QString &coversFolder = {});
// A cover as users have them: a 600 x 900 JPEG with some detail; each index has its own colour.
QByteArray coverJpeg(int index);
}
