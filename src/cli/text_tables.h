#pragma once

#include "utils/locale_code.h"

// Installs the text tables for the language the user chose in Tarnwick (English beneath it, for
// any text a table lacks), so the CLI says what the window says.
void installTextTables(const LocaleCode &stored);
