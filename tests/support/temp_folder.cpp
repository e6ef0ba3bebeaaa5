// Temporary working folders for tests that write save files.
#include "support/temp_folder.h"

#include <unistd.h>

#include <string>

TempFolder EnterTempFolder() {
  TempFolder folder;
  folder.previous = std::filesystem::current_path();
  std::string pattern =
      (std::filesystem::temp_directory_path() / "murkhollow-test-XXXXXX").string();
  // mkdtemp writes the unique name over the trailing XXXXXX in the buffer itself, so the folder's
  // name is read back from pattern below.
  if (mkdtemp(pattern.data()) == nullptr) throw std::filesystem::filesystem_error("mkdtemp", {});
  folder.path = pattern;
  std::filesystem::current_path(folder.path);
  return folder;
}

void LeaveTempFolder(const TempFolder& folder) {
  std::filesystem::current_path(folder.previous);
  std::error_code ignored;
  // Owner permissions are put back first, so remove_all can still delete a folder a test made
  // read-only. Errors go to ignored, so leaving never throws.
  std::filesystem::permissions(folder.path, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(folder.path, ignored);
}
