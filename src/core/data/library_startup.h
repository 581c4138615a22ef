#pragma once

#include "data/store.h"

// Opens the library of this user at start-up. A library that SQLite reports as damaged is
// moved aside ("objectbox1.damaged-<date>", never deleted) and a new one is made once; every
// other failure (a newer format, no access, another program holding it) is given back as it
// is, with the library left untouched.
Result<std::unique_ptr<ObjectBox>> openLibraryAtStartup();
