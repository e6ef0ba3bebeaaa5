// Saving through temporary files and renames; loading into scratch records checked before use.
#include "shell/save_load.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "dungeon/generator.h"
#include "presentation/messages.h"

namespace {

// Loops because write may store fewer bytes than asked. An interrupted call is retried, and a
// zero-byte write counts as failure so the loop cannot spin.
bool WriteAll(int fd, const void* data, size_t size) {
  const char* bytes = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t written = write(fd, bytes, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

// Writes the bytes under a temporary name and flushes them to the disk.
bool WriteTemporary(const std::string& path, const void* data, size_t size) {
  // O_TRUNC empties any leftover temporary from an earlier failed save, and 0644 is the mode given
  // to a new file.
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  // fsync runs only once every byte is written. close runs either way, so the descriptor is
  // released, and the result is true only if all steps succeeded.
  const bool written = WriteAll(fd, data, size) && fsync(fd) == 0;
  const bool closed = close(fd) == 0;
  return written && closed;
}

// Syncing the folder itself makes the renamed entries durable. A failure here is ignored, because
// the files are already in place.
void FlushFolder() {
  const int fd = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// Reads a file that must hold exactly `size` bytes.
bool ReadExactly(const char* path, void* data, size_t size) {
  const int fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  char* bytes = static_cast<char*>(data);
  size_t total = 0;
  bool ok = true;
  while (total < size) {
    const ssize_t got = read(fd, bytes + total, size - total);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      ok = false;
      break;
    }
    total += static_cast<size_t>(got);
  }
  char extra;
  // A one-byte read past the expected size must return 0, meaning end of file. Extra bytes or a
  // read error both refuse the file.
  if (ok && read(fd, &extra, 1) != 0) ok = false;  // a longer file is not ours either
  close(fd);
  return ok;
}

// The bounds used for saved values: flags are 0 or 1, grid coordinates run from 0 to 79, and a
// target may also be -1.
bool IsFlag(int32_t value) { return value == 0 || value == 1; }
bool InGrid(int32_t value) { return value >= 0 && value <= 79; }
bool IsTargetCoordinate(int32_t value) { return value == -1 || InGrid(value); }

// The valid tiles are the range from kRock to kOpenDoorEastWest, plus kWater on its own.
bool IsTileCode(int32_t tile) {
  return (tile >= kRock && tile <= kOpenDoorEastWest) || tile == kWater;
}

bool IsCarriedCategory(int32_t category) { return category >= kNoItem && category <= kScroll; }

// Floor cells may also hold the categories from kCrownOnFloor to kWhiteOrbOnFloor, which carried
// items may not.
bool IsFloorCategory(int32_t category) {
  return IsCarriedCategory(category) || (category >= kCrownOnFloor && category <= kWhiteOrbOnFloor);
}

// A zero at index 20 guarantees that any C-string read of the name stops within its first 21
// bytes.
bool NameIsTerminated(const char* name) { return name[20] == '\0'; }

bool IsCarriedItem(const Item& item) {
  return IsCarriedCategory(item.category) && NameIsTerminated(item.name);
}

bool IsBorder(int x, int y) { return x == 80 || y == 80; }

// Cells on row or column 80 must be zero in every field, with the item compared byte for byte
// against a value-initialised Item. The other cells are range-checked field by field.
bool GridCellIsValid(const Level& saved, int x, int y) {
  const int cell = Cell(x, y);
  const Item& item = saved.floorItems[cell];
  if (IsBorder(x, y)) {
    // Index 80 is never written by the game.
    const Item empty{};
    bool zero = saved.tiles[cell] == 0 && saved.visible[cell] == 0 && saved.seen[cell] == 0 &&
                saved.vault[cell] == 0 && saved.noise[cell] == 0.0 &&
                std::memcmp(&item, &empty, sizeof item) == 0;
    for (int word = 0; word < 5; ++word) zero = zero && saved.traps[cell][word] == 0;
    for (int word = 0; word < 2; ++word) zero = zero && saved.doorLocks[cell][word] == 0;
    return zero;
  }
  return IsTileCode(saved.tiles[cell]) && IsFlag(saved.visible[cell]) && IsFlag(saved.seen[cell]) &&
         IsFlag(saved.vault[cell]) && IsFlag(saved.doorLocks[cell][kLocked]) &&
         IsFlag(saved.traps[cell][kTrapPicture]) && IsFlag(saved.traps[cell][kTrapPresent]) &&
         IsFlag(saved.traps[cell][kTrapFound]) && saved.noise[cell] >= 0.0 &&  // also refuses NaN
         IsFloorCategory(item.category) && NameIsTerminated(item.name);
}

bool MonsterIsValid(const Monster& monster) {
  // Kind 0 marks an empty slot and is accepted whatever its other fields hold. Live kinds run from
  // 2001 to 2052.
  if (monster.kind == 0) return true;
  if (monster.kind < 2001 || monster.kind > 2052) return false;
  if (!InGrid(monster.x) || !InGrid(monster.y)) return false;
  if (!IsTargetCoordinate(monster.targetX) || !IsTargetCoordinate(monster.targetY)) return false;
  if (monster.wanderDir < 0 || monster.wanderDir > 8) return false;
  // Row and column 80 of the trail grid must be zero, like the level's own border cells.
  for (int x = 0; x < kGridSize; ++x) {
    if (monster.trail[Cell(x, 80)] != 0 || monster.trail[Cell(80, x)] != 0) return false;
  }
  return IsCarriedItem(monster.weapon) && IsCarriedItem(monster.offHand) &&
         IsCarriedItem(monster.armor) && IsCarriedItem(monster.loot);
}

bool LevelIsValid(const Level& saved) {
  // The cheap header fields are checked first, so a wrong file is refused before every grid cell
  // and monster is scanned.
  if (saved.depth < 1 || saved.depth > kDepths) return false;
  if (saved.layout != 1 && saved.layout != 2) return false;
  if (!IsFlag(saved.dark) || !IsFlag(saved.tileStyle) || !IsFlag(saved.healthBars)) return false;
  if (!InGrid(saved.upStairsX) || !InGrid(saved.upStairsY)) return false;
  if (!InGrid(saved.downStairsX) || !InGrid(saved.downStairsY)) return false;
  // Only negative counts are refused, because a depth may have been left any number of times.
  for (int32_t times : saved.timesLeft) {
    if (times < 0) return false;
  }
  for (int x = 0; x < kGridSize; ++x) {
    for (int y = 0; y < kGridSize; ++y) {
      if (!GridCellIsValid(saved, x, y)) return false;
    }
  }
  for (const Monster& monster : saved.monsters) {
    if (!MonsterIsValid(monster)) return false;
  }
  return true;
}

bool CharacterIsValid(const Character& saved) {
  if (!NameIsTerminated(saved.name)) return false;
  // The hero must stand from 1 to 78 on both axes. This is tighter than the 0 to 79 allowed for
  // stairs and monsters.
  if (saved.x < 1 || saved.x > 78 || saved.y < 1 || saved.y > 78) return false;
  const int32_t flags[] = {saved.foundCrown,    saved.foundRedOrb,    saved.foundBlueOrb,
                           saved.foundGreenOrb, saved.foundYellowOrb, saved.foundWhiteOrb,
                           saved.dodging,       saved.halfBurden};
  for (int32_t flag : flags) {
    if (!IsFlag(flag)) return false;
  }
  for (const Item& item : saved.pack) {
    if (!IsCarriedItem(item)) return false;
  }
  const Item* worn[] = {&saved.light,     &saved.rightHand, &saved.leftHand, &saved.armor,
                        &saved.ringRight, &saved.ringLeft,  &saved.neck};
  for (const Item* item : worn) {
    if (!IsCarriedItem(*item)) return false;
  }
  return true;
}

}  // namespace

// The level is checked first, and the first failure ends the checks.
bool SavedRecordsAreValid(const Level& savedLevel, const Character& savedHero) {
  return LevelIsValid(savedLevel) && CharacterIsValid(savedHero);
}

bool WriteSaveFiles() {
  const std::string levelTemporary = std::string(kLevelFile) + ".new";
  const std::string characterTemporary = std::string(kCharacterFile) + ".new";
  // Both new files are complete on the disk before either old one is replaced.
  bool ok = WriteTemporary(levelTemporary, &level, sizeof level) &&
            WriteTemporary(characterTemporary, &hero, sizeof hero);
  // Each rename replaces its target in one step, so the save file name shows either the old
  // complete file or the new one.
  ok = ok && std::rename(levelTemporary.c_str(), kLevelFile) == 0;
  ok = ok && std::rename(characterTemporary.c_str(), kCharacterFile) == 0;
  // Both temporaries are removed on any failure. Unlinking a name that was already renamed just
  // fails, and nothing else is touched.
  if (!ok) {
    unlink(levelTemporary.c_str());
    unlink(characterTemporary.c_str());
    return false;
  }
  FlushFolder();
  return true;
}

void SaveGame() { ShowMessage(WriteSaveFiles() ? "Game saved." : "Could not save game."); }

bool LoadGame() {
  // Scratch copies: the running game is only touched once both files have passed the checks.
  auto savedLevel = std::make_unique<Level>();
  auto savedHero = std::make_unique<Character>();
  // Each file must be exactly its record's size, or the load is refused before any field is
  // checked.
  if (!ReadExactly(kLevelFile, savedLevel.get(), sizeof(Level))) return false;
  if (!ReadExactly(kCharacterFile, savedHero.get(), sizeof(Character))) return false;
  if (!SavedRecordsAreValid(*savedLevel, *savedHero)) return false;
  // ResetLevel runs only after both records have passed, so a refused load never clears the
  // running level.
  ResetLevel();
  // The running records are replaced whole, byte for byte, from the checked scratch copies.
  std::memcpy(&level, savedLevel.get(), sizeof(Level));
  std::memcpy(&hero, savedHero.get(), sizeof(Character));
  return true;
}
