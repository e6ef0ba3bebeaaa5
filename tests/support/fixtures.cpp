// Shared test set-up for every suite.
#include "support/fixtures.h"

#include <cstring>

#include "core/random.h"
#include "core/records.h"
#include "platform/headless.h"

namespace {
[[noreturn]] void ThrowEnd(int status) { throw ProgramEnded{status}; }
}  // namespace

void ResetGameState() {
  std::memset(&level, 0, sizeof level);
  std::memset(&hero, 0, sizeof hero);
  SeedRandom(12345);
  ClearScriptedReals();
  HeadlessClearKeys();
  HeadlessResetQuit();
  HeadlessSetQuitWhenKeysRunOut(true);
  HeadlessSoundLog().clear();
}

void ThrowOnProgramEnd() { SetProgramEndHook(ThrowEnd); }
