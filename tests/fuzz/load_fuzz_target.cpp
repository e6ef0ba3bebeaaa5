// Fuzz target for loading a saved game: any pair of files must be refused or loaded, never crash.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "core/random.h"
#include "core/records.h"
#include "dungeon/generator.h"
#include "saves/save_checks.h"
#include "saves/save_load.h"

namespace {

// A real save, made once: the base that patch-mode inputs change a few bytes of.
struct BaseSave {
  std::unique_ptr<Level> level = std::make_unique<Level>();
  Character hero{};
};

const BaseSave& RealSave() {
  static const BaseSave* base = [] {
    auto* made = new BaseSave;
    SeedRandom(2026);
    level.depth = 7;
    hero.strength = hero.endurance = hero.dexterity = hero.agility = hero.intelligence = 60;
    GenerateLevel();
    std::strcpy(hero.name, "Fuzz");
    std::memcpy(made->level.get(), &level, sizeof(Level));
    made->hero = hero;
    return made;
  }();
  return *base;
}

void EnterScratchFolder() {
  static const bool entered = [] {
    char pattern[] = "/tmp/murkhollow-fuzz-XXXXXX";
    if (mkdtemp(pattern) == nullptr || chdir(pattern) != 0) std::abort();
    return true;
  }();
  (void)entered;
}

void WriteBytes(const char* path, const void* data, size_t size) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// Raw mode: the input is the two files themselves, split after the length in its first 4 bytes.
void WriteRawFiles(const uint8_t* data, size_t size) {
  uint32_t levelSize = 0;
  std::memcpy(&levelSize, data, 4);
  data += 4;
  size -= 4;
  levelSize = static_cast<uint32_t>(levelSize % (size + 1));
  WriteBytes(kLevelFile, data, levelSize);
  WriteBytes(kCharacterFile, data + levelSize, size - levelSize);
}

// Patch mode: a real save with (offset, byte) changes; offsets past the level reach the hero.
void WritePatchedFiles(const uint8_t* data, size_t size) {
  const BaseSave& base = RealSave();
  auto patchedLevel = std::make_unique<Level>(*base.level);
  Character patchedHero = base.hero;
  auto* levelBytes = reinterpret_cast<uint8_t*>(patchedLevel.get());
  auto* heroBytes = reinterpret_cast<uint8_t*>(&patchedHero);
  constexpr size_t kTotal = sizeof(Level) + sizeof(Character);
  for (size_t at = 0; at + 4 < size; at += 5) {
    uint32_t offset = 0;
    std::memcpy(&offset, data + at, 4);
    offset %= kTotal;
    if (offset < sizeof(Level)) {
      levelBytes[offset] = data[at + 4];
    } else {
      heroBytes[offset - sizeof(Level)] = data[at + 4];
    }
  }
  WriteBytes(kLevelFile, patchedLevel.get(), sizeof(Level));
  WriteBytes(kCharacterFile, &patchedHero, sizeof(Character));
}

// The real save unchanged must load, once, before any input: a loader that refused everything
// would otherwise pass every input.
void CheckTheBaseSaveLoads() {
  static const bool checked = [] {
    const BaseSave& base = RealSave();
    WriteBytes(kLevelFile, base.level.get(), sizeof(Level));
    WriteBytes(kCharacterFile, &base.hero, sizeof(Character));
    if (!LoadGame()) {
      std::fprintf(stderr, "the unchanged base save was refused\n");
      std::abort();
    }
    return true;
  }();
  (void)checked;
}

// MURKHOLLOW_FUZZ_MODE=raw or =patch holds a run to one mode; otherwise the first byte picks.
bool PatchMode(uint8_t first) {
  static const char* const forced = std::getenv("MURKHOLLOW_FUZZ_MODE");
  if (forced != nullptr && std::strcmp(forced, "raw") == 0) return false;
  if (forced != nullptr && std::strcmp(forced, "patch") == 0) return true;
  return first % 2 == 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 5) return 0;
  EnterScratchFolder();
  CheckTheBaseSaveLoads();
  if (PatchMode(data[0])) {
    WritePatchedFiles(data + 1, size - 1);
  } else {
    WriteRawFiles(data + 1, size - 1);
  }
  if (LoadGame() && !SavedRecordsAreValid(level, hero)) std::abort();
  return 0;
}
