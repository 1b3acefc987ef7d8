#pragma once

// A stored library of about 30 games over several consoles, as a user would have it: most with
// covers (picture files made in the temporary folder), some whose picture file is gone, some
// without any cover. A user name is stored too, so the program opens on the library.
namespace LibrarySeed {
void storeMixedLibrary();
// A library of the given size as an import would bring it: generated titles over many consoles,
// some outside the list, no covers; a user name so the program opens on it. The store must be open.
void storeGeneratedLibrary(int size);
}
