#pragma once

// A stored library of about 30 games over several consoles, as a user would have it: most with
// covers (picture files made in the temporary folder), some whose picture file is gone, some
// without any cover. A user name is stored too, so the program opens on the library.
namespace LibrarySeed {
void storeMixedLibrary();
}
