// A temporary working folder for tests that write files; the old folder comes back afterwards.
#pragma once

#include <filesystem>

struct TempFolder {
  std::filesystem::path previous;
  std::filesystem::path path;
};

// Creates a fresh folder under the system's temporary folder and makes it the working folder.
TempFolder EnterTempFolder();
// Returns to the previous working folder and deletes the temporary one.
void LeaveTempFolder(const TempFolder& folder);
