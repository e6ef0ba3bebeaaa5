// The --export-save and --import-save commands: reading and writing the player's file, the
// question before a saved game is replaced, and a line for every outcome.
#include "app/save_transfer_commands.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <istream>
#include <memory>
#include <ostream>
#include <vector>

#include "core/records.h"
#include "saves/save_files.h"
#include "saves/save_load.h"
#include "saves/save_transfer.h"
#include "saves/scratch_game.h"

namespace {

std::string Describe(const ScratchGame& game) { return DescribeSavedGame(*game.level, *game.hero); }

std::string WorkingFolder() {
  std::error_code failure;
  const std::filesystem::path folder = std::filesystem::current_path(failure);
  return failure ? "the game's folder" : folder.string();
}

// Writing the export over one of the game's own save files would destroy the very save it copies.
bool IsOneOfTheSaveFiles(const std::string& path) {
  std::error_code failure;
  const std::filesystem::path target = std::filesystem::weakly_canonical(path, failure);
  if (failure) return false;
  for (const char* name : {kLevelFile, kCharacterFile, kLevelTemporary, kCharacterTemporary}) {
    const std::filesystem::path saveFile = std::filesystem::weakly_canonical(name, failure);
    if (!failure && saveFile == target) return true;
  }
  return false;
}

// Under a temporary name first, so a failure or a crash never leaves a file cut short where the
// player expects a whole one, nor spoils an older export of the same name.
bool WriteFileSafely(const std::string& path, const std::vector<uint8_t>& bytes,
                     std::string& error) {
  const std::string temporary = path + ".new";
  if (!WriteWholeFile(temporary.c_str(), bytes.data(), bytes.size()) ||
      saveFileCalls.renameFile(temporary.c_str(), path.c_str()) != 0) {
    error = std::strerror(errno);
    saveFileCalls.removeFile(temporary.c_str());
    return false;
  }
  // The file itself is whole on the disk already; some file systems cannot flush a folder, and
  // the new name reaches the disk soon enough without it.
  const std::string folder = std::filesystem::path(path).parent_path().string();
  FlushFolder(folder.empty() ? "." : folder.c_str());
  return true;
}

// Up to limit bytes of the file: anything longer is refused by its size alone.
bool ReadUpTo(const std::string& path, size_t limit, std::vector<uint8_t>& bytes,
              std::string& error) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  bytes.resize(limit);
  size_t total = 0;
  while (total < limit) {
    const ssize_t got = read(fd, bytes.data() + total, limit - total);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      error = std::strerror(errno);
      close(fd);
      return false;
    }
    if (got == 0) break;
    total += static_cast<size_t>(got);
  }
  close(fd);
  bytes.resize(total);
  return true;
}

// "y" or "yes" in any case, with the spaces and the carriage return a terminal may add.
bool IsYes(const std::string& line) {
  const size_t first = line.find_first_not_of(" \t\r");
  if (first == std::string::npos) return false;
  std::string answer = line.substr(first, line.find_last_not_of(" \t\r") + 1 - first);
  for (char& letter : answer) letter = static_cast<char>(std::tolower(letter));
  return answer == "y" || answer == "yes";
}

}  // namespace

int ExportSave(const std::string& file, std::ostream& out, std::ostream& err) {
  if (IsOneOfTheSaveFiles(file)) {
    err << "murkhollow: " << file << " is one of the saved game's own files; export to another\n";
    return kTransferRefused;
  }
  ScratchGame saved;
  switch (ReadStoredSave(*saved.level, *saved.hero)) {
    case StoredSave::kNone:
      err << "murkhollow: there is no saved game to export in " << WorkingFolder() << "\n";
      return kTransferRefused;
    case StoredSave::kRefused:
      err << "murkhollow: the saved game in " << WorkingFolder()
          << " is damaged, so the game cannot load it and it was not exported\n";
      return kTransferRefused;
    case StoredSave::kLoadable:
      break;
  }
  std::string error;
  if (!WriteFileSafely(file, SaveTransferBytes(*saved.level, *saved.hero), error)) {
    err << "murkhollow: could not write " << file << ": " << error << "\n";
    return kTransferRefused;
  }
  out << "Exported the saved game (" << Describe(saved) << ") to " << file << ".\n";
  return kTransferDone;
}

int ImportSave(const std::string& file, std::istream& answers, std::ostream& out,
               std::ostream& err) {
  std::vector<uint8_t> bytes;
  std::string error;
  if (!ReadUpTo(file, kSaveTransferSize + 1, bytes, error)) {
    err << "murkhollow: cannot read " << file << ": " << error << "\n";
    return kTransferRefused;
  }
  ScratchGame incoming;
  const std::string refusal = ReadSaveTransfer(bytes, *incoming.level, *incoming.hero);
  if (!refusal.empty()) {
    err << "murkhollow: " << file << ": " << refusal << "\n";
    return kTransferRefused;
  }
  ScratchGame stored;
  const StoredSave storedSave = ReadStoredSave(*stored.level, *stored.hero);
  if (storedSave != StoredSave::kNone) {
    out << "The game's folder already holds a saved game ("
        << (storedSave == StoredSave::kLoadable ? Describe(stored) : "one the game cannot load")
        << "). Replace it with the one in " << file << " (" << Describe(incoming) << ")? [y/N] "
        << std::flush;
    std::string answer;
    if (!std::getline(answers, answer)) out << "\n";
    if (!IsYes(answer)) {
      out << "Nothing was changed: the saved game is as it was.\n";
      return kTransferDeclined;
    }
  }
  // The game's own save settles an interrupted save first, as the game's start-up does.
  std::memcpy(&level, incoming.level.get(), sizeof(Level));
  std::memcpy(&hero, incoming.hero.get(), sizeof(Character));
  if (!WriteSaveFiles()) {
    err << "murkhollow: could not write the saved game in " << WorkingFolder()
        << " (the disk may be full or the folder read-only)\n";
    return kTransferRefused;
  }
  out << "Imported the saved game from " << file << " (" << Describe(incoming)
      << "): load it from the game's main menu.\n";
  return kTransferDone;
}
