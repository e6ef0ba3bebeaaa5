// A small saved game for the save tests, copies of the running game, and whole-file reads and
// writes.
#include "saved_game.h"

#include <cstring>
#include <fstream>
#include <iterator>

// The level is a global. All 80 by 80 cells start as rock, then the room fills x and y from 10
// through 19. Both staircases lie inside the room, and the stairs fields match their cells.
void BuildGame() {
  for (int x = 0; x < 80; ++x) {
    for (int y = 0; y < 80; ++y) level.tiles[Cell(x, y)] = kRock;
  }
  for (int x = 10; x < 20; ++x) {
    for (int y = 10; y < 20; ++y) {
      level.tiles[Cell(x, y)] = kFloor;
      level.seen[Cell(x, y)] = 1;
      level.noise[Cell(x, y)] = 3.0;
    }
  }
  level.tiles[Cell(12, 12)] = kUpStairs;
  level.tiles[Cell(18, 18)] = kDownStairs;
  level.upStairsX = level.upStairsY = 12;
  level.downStairsX = level.downStairsY = 18;
  level.depth = 7;
  level.layout = 2;
  level.healthBars = 1;
  level.timesLeft[3] = 2;
  level.traps[Cell(15, 15)][kTrapPresent] = 1;
  level.traps[Cell(15, 15)][kTrapDamage] = 2;
  level.floorItems[Cell(14, 14)].category = kWeapon;
  std::strcpy(level.floorItems[Cell(14, 14)].name, "Club");
  level.floorItems[Cell(16, 16)].category = 903;
  Monster& monster = level.monsters[2];
  monster.kind = 2019;
  monster.x = 17;
  monster.y = 11;
  monster.targetX = -1;
  monster.targetY = -1;
  monster.trail[Cell(16, 11)] = 4;
  monster.weapon.category = kWeapon;
  std::strcpy(hero.name, "Tamsin");
  hero.x = hero.y = 12;
  hero.strength = 80;
  hero.hp = hero.maxHp = 150;
  hero.pack[0].category = kPotion;
  hero.pack[26].category = kSupply;  // the unused slot is part of the file too
  hero.foundRedOrb = 1;
}

// Plain byte copies of the global level and hero, padding included. That is why memcmp against the
// files and records can hold.
ScratchGame CopyOfGame() {
  ScratchGame copy;
  std::memcpy(copy.level.get(), &level, sizeof(Level));
  std::memcpy(copy.hero.get(), &hero, sizeof(Character));
  return copy;
}

// Overwrites the whole running game, every byte.
void PutGame(const ScratchGame& copy) {
  std::memcpy(&level, copy.level.get(), sizeof(Level));
  std::memcpy(&hero, copy.hero.get(), sizeof(Character));
}

// Compares bytes, so padding counts as well as fields.
bool GameEquals(const ScratchGame& copy) {
  return std::memcmp(copy.level.get(), &level, sizeof(Level)) == 0 &&
         std::memcmp(copy.hero.get(), &hero, sizeof(Character)) == 0;
}

// A missing file gives an empty vector.
std::vector<char> ReadFile(const char* path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteFile(const char* path, const std::vector<char>& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
