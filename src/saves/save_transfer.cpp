// Packing a saved game into one .mrksave file and reading one back, with the player's reason for
// every file refused.
#include "saves/save_transfer.h"

#include <algorithm>
#include <cstring>

#include "recording_format/recording_format.h"
#include "saves/save_checks.h"

namespace {

// The words the player reads when a file is refused, on the desktop and in the browser alike.
constexpr const char* kEmptyFile = "This file is empty: it holds no saved game.";
constexpr const char* kNotASave = "This file is not a Murkhollow saved game.";
constexpr const char* kRecordedGame = "This file is a recorded game, not a saved game.";
constexpr const char* kNewerSave =
    "This saved game comes from a newer version of Murkhollow, which this one cannot load.";
constexpr const char* kNotWhole =
    "This saved game is not whole: the file is shorter or longer than it should be.";
constexpr const char* kDamaged = "This saved game is damaged, so the game cannot load it.";

// The header's line without its version, which a newer game will change.
constexpr std::string_view kHeaderName = "Murkhollow save ";

bool StartsWith(const std::vector<uint8_t>& bytes, std::string_view text) {
  return bytes.size() >= text.size() && std::equal(text.begin(), text.end(), bytes.begin());
}

// Whether the bytes are the start of the header, cut anywhere in it.
bool StartsLikeTheHeader(const std::vector<uint8_t>& bytes) {
  const size_t compared = std::min(bytes.size(), kSaveTransferHeader.size());
  return std::equal(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(compared),
                    kSaveTransferHeader.begin());
}

// A header like ours but with a higher version: the save of a later game.
bool IsNewerSave(const std::vector<uint8_t>& bytes) {
  if (!StartsWith(bytes, kHeaderName)) return false;
  uint64_t version = 0;
  size_t at = kHeaderName.size();
  // Nine digits at most, so the number cannot overflow; a version that long is no version.
  for (size_t end = std::min(bytes.size(), at + 9);
       at < end && bytes[at] >= '0' && bytes[at] <= '9'; ++at) {
    version = version * 10 + (bytes[at] - '0');
  }
  return at > kHeaderName.size() && at < bytes.size() && bytes[at] == '\n' && version > 1;
}

void PutWord(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

uint32_t WordAt(const std::vector<uint8_t>& bytes, size_t at) {
  uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value |= static_cast<uint32_t>(bytes[at + i]) << (8 * i);
  return value;
}

}  // namespace

std::vector<uint8_t> SaveTransferBytes(const Level& savedLevel, const Character& savedHero) {
  std::vector<uint8_t> bytes(kSaveTransferSize);
  std::copy(kSaveTransferHeader.begin(), kSaveTransferHeader.end(), bytes.begin());
  PutWord(bytes, kSaveTransferSizesAt, sizeof(Level));
  PutWord(bytes, kSaveTransferSizesAt + 4, sizeof(Character));
  std::memcpy(bytes.data() + kSaveTransferLevelAt, &savedLevel, sizeof(Level));
  std::memcpy(bytes.data() + kSaveTransferCharacterAt, &savedHero, sizeof(Character));
  return bytes;
}

std::string ReadSaveTransfer(const std::vector<uint8_t>& bytes, Level& savedLevel,
                             Character& savedHero) {
  if (bytes.empty()) return kEmptyFile;
  if (StartsWith(bytes, kRecordingMagic)) return kRecordedGame;
  if (!StartsLikeTheHeader(bytes)) return IsNewerSave(bytes) ? kNewerSave : kNotASave;
  if (bytes.size() < kSaveTransferLevelAt) return kNotWhole;
  // Sizes other than this game's records mean the header itself was spoiled.
  if (WordAt(bytes, kSaveTransferSizesAt) != sizeof(Level) ||
      WordAt(bytes, kSaveTransferSizesAt + 4) != sizeof(Character)) {
    return kDamaged;
  }
  if (bytes.size() != kSaveTransferSize) return kNotWhole;
  std::memcpy(&savedLevel, bytes.data() + kSaveTransferLevelAt, sizeof(Level));
  std::memcpy(&savedHero, bytes.data() + kSaveTransferCharacterAt, sizeof(Character));
  if (!SavedRecordsAreValid(savedLevel, savedHero)) return kDamaged;
  return "";
}

// The name comes from a file, so what a terminal or a page would not show as itself is shown as
// "?".
std::string DescribeSavedGame(const Level& savedLevel, const Character& savedHero) {
  std::string name;
  for (size_t at = 0; at < sizeof savedHero.name && savedHero.name[at] != '\0'; ++at) {
    const char letter = savedHero.name[at];
    name += (letter >= ' ' && letter <= '~') ? letter : '?';
  }
  return (name.empty() ? "no name" : name) + ", depth " + std::to_string(savedLevel.depth);
}
