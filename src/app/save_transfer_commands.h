// The --export-save and --import-save commands: the game's saved game out to one file and back,
// with what the player is told and asked on the terminal.
#pragma once

#include <iosfwd>
#include <string>

// How each command ends, as the program's exit status.
constexpr int kTransferDone = 0;
// The player answered that an existing save must stay: nothing was changed.
constexpr int kTransferDeclined = 1;
// No saved game to export, a file refused, or a write that failed.
constexpr int kTransferRefused = 2;

// Writes the working folder's saved game to file, writing nothing in the folder itself.
int ExportSave(const std::string& file, std::ostream& out, std::ostream& err);

// Makes the saved game in file the working folder's, through the game's own save, once the file
// has passed every check; asks on out and reads the answer from answers first when a saved game
// is already there. It leaves the imported game in the running records.
int ImportSave(const std::string& file, std::istream& answers, std::ostream& out,
               std::ostream& err);
