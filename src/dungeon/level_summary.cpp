// A generated level described as text, record by record, for the level catalogue.
#include "dungeon/level_summary.h"

#include <cstring>
#include <sstream>

#include "core/records.h"

namespace {

// Map characters by tile code 0..11.
constexpr char kTileChars[12] = {'?', '#', 'S', '.', '<', '>', '-', '|', '|', '-', '?', '~'};

char TileChar(int x, int y) {
  const int tile = level.tiles[Cell(x, y)];
  // A code outside 0..11 prints '?' instead of reading past the twelve-entry table.
  if (tile < 0 || tile > 11) return '?';
  // Vault floor shows apart from the dungeon's own floor.
  if (tile == kFloor && level.vault[Cell(x, y)] == 1) return ',';
  // Both open-door codes print as an apostrophe, whatever their table entries hold.
  if (tile == kOpenDoorNorthSouth || tile == kOpenDoorEastWest) return '\'';
  return kTileChars[tile];
}

// FNV-1a over bytes, so that any change anywhere in a grid changes the summary.
uint32_t Checksum(const void* data, size_t size, uint32_t hash) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < size; ++i) {
    // Each byte is XORed in before the multiply, and the running hash is returned so the next grid
    // can continue from it.
    hash ^= bytes[i];
    hash *= 16777619u;
  }
  return hash;
}

uint32_t LevelChecksum() {
  // All seven grids feed one running hash in a fixed order, so reordering these calls changes
  // every checksum even for an identical level.
  uint32_t hash = 2166136261u;
  hash = Checksum(level.tiles, sizeof level.tiles, hash);
  hash = Checksum(level.traps, sizeof level.traps, hash);
  hash = Checksum(level.floorItems, sizeof level.floorItems, hash);
  hash = Checksum(level.doorLocks, sizeof level.doorLocks, hash);
  hash = Checksum(level.vault, sizeof level.vault, hash);
  hash = Checksum(level.noise, sizeof level.noise, hash);
  hash = Checksum(level.monsters, sizeof level.monsters, hash);
  return hash;
}

void DescribeCounts(std::ostringstream& out) {
  int doors = 0;
  int locked = 0;
  int secretWalls = 0;
  int vaultCells = 0;
  int water = 0;
  int floor = 0;
  for (int x = 0; x <= kLastCell; ++x) {
    for (int y = 0; y <= kLastCell; ++y) {
      const int cell = Cell(x, y);
      const int tile = level.tiles[cell];
      // The door range counts closed and open doors together; locked is counted from the lock word
      // alone, whatever the tile.
      if (tile >= kDoorEastWest && tile <= kOpenDoorEastWest) ++doors;
      if (level.doorLocks[cell][kLocked] == 1) ++locked;
      if (tile == kSecretWall) ++secretWalls;
      if (tile == kWater) ++water;
      if (tile == kFloor) ++floor;
      if (level.vault[cell] == 1) ++vaultCells;
    }
  }
  out << "  floor " << floor << ", water " << water << ", doors " << doors << " (locked " << locked
      << "), secret walls " << secretWalls << ", vault cells " << vaultCells << "\n";
}

void DescribeStock(std::ostringstream& out) {
  for (int slot = 0; slot < kMonsterSlots; ++slot) {
    const Monster& m = level.monsters[slot];
    // Slots with kind 0 or less are empty; the printed slot number is one-based.
    if (m.kind <= 0) continue;
    out << "  monster " << slot + 1 << ": kind " << m.kind << " at (" << m.x << "," << m.y
        << ") hp " << m.hp << "/" << m.maxHp << "\n";
  }
  for (int x = 0; x <= kLastCell; ++x) {
    for (int y = 0; y <= kLastCell; ++y) {
      const Item& item = level.floorItems[Cell(x, y)];
      // Items and traps share one pass, column by column, so a cell's item line comes before its
      // trap line. The name is cut at its terminator or the buffer's end but not trimmed, so a
      // leading blank stays inside the quotes.
      if (item.category != kNoItem) {
        out << "  item at (" << x << "," << y << "): category " << item.category << " id "
            << item.id << " \"" << std::string(item.name, strnlen(item.name, sizeof item.name))
            << "\"\n";
      }
      const int32_t* trap = level.traps[Cell(x, y)];
      if (trap[kTrapPresent] != 0) {
        out << "  trap at (" << x << "," << y << "): damage " << trap[kTrapDamage] << " difficulty "
            << trap[kTrapDifficulty] << " picture " << trap[kTrapPicture] << "\n";
      }
    }
  }
}

}  // namespace

std::string DescribeLevel(bool withMap) {
  std::ostringstream out;
  // Any layout other than 1 prints as rooms.
  out << (level.layout == 1 ? "caves" : "rooms") << ", up (" << level.upStairsX << ","
      << level.upStairsY << "), down ";
  // Only depths below kDepths have a way down; the last depth prints none.
  if (level.depth < kDepths) {
    out << "(" << level.downStairsX << "," << level.downStairsY << ")";
  } else {
    out << "none";
  }
  // std::dec after the checksum restores decimal for every number printed later.
  out << ", character (" << hero.x << "," << hero.y << "), dark " << level.dark << ", checksum "
      << std::hex << LevelChecksum() << std::dec << "\n";
  DescribeCounts(out);
  DescribeStock(out);
  if (withMap) {
    // Rows are y and columns x, so each output line is one row of kLastCell + 1 characters.
    for (int y = 0; y <= kLastCell; ++y) {
      out << "  ";
      for (int x = 0; x <= kLastCell; ++x) out << TileChar(x, y);
      out << "\n";
    }
  }
  return out.str();
}
