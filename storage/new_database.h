// The shipped game database as a first start finds it: the schema, one unsolved Level row per
// puzzle of the four levels and one Sets row. The game itself creates tables only through the
// schema steps.
#pragma once

#include <filesystem>

#include "storage/game_db.h"

namespace vantrel::storage {

// Window at 100, 100; puzzle 1; English (2); level "Easy"; help "English.pdf".
Settings FirstStartSettings();

// Writes a new game database at `version` (an older one makes a file for an older program); file
// must not exist yet (FileError otherwise).
void WriteNewGameDatabase(const std::filesystem::path& file, int version = ProgramSchemaVersion());

}  // namespace vantrel::storage
