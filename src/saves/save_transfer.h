// The one-file form of a saved game (.mrksave) that moves between machines and the browser.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/records.h"

// The file is this line, the two records' sizes as little-endian 32-bit numbers, the level's
// bytes and the character's bytes, and nothing after. The number in the line is the save's
// version: it changes only when the records' layout does.
constexpr std::string_view kSaveTransferHeader = "Murkhollow save 1\n";
constexpr size_t kSaveTransferSizesAt = kSaveTransferHeader.size();
constexpr size_t kSaveTransferLevelAt = kSaveTransferSizesAt + 8;
constexpr size_t kSaveTransferCharacterAt = kSaveTransferLevelAt + sizeof(Level);
constexpr size_t kSaveTransferSize = kSaveTransferCharacterAt + sizeof(Character);

std::vector<uint8_t> SaveTransferBytes(const Level& savedLevel, const Character& savedHero);

// Fills the scratch records from a file's bytes when they hold a saved game the game would
// load; otherwise leaves them unspecified and returns the one sentence that tells the player why
// the file is refused. Empty on success.
std::string ReadSaveTransfer(const std::vector<uint8_t>& bytes, Level& savedLevel,
                             Character& savedHero);

// The hero's name and the depth, enough for the player to tell two saved games apart.
std::string DescribeSavedGame(const Level& savedLevel, const Character& savedHero);
