// Shared test set-up: zeroed records, a fixed seed, a clean headless backend, an observable end.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/program_end.h"

// The game's own ResetGameState, then what a test adds: the hooks, seed 12345, no scripted
// draws or keys, a working headless mixer, a clear screen and the tile sheets.
void StartTestAfresh();

// Makes EndProgram throw ProgramEnded instead of ending the test process.
void ThrowOnProgramEnd();

// A fixture for tests of the rules: every test starts from zeroed records.
class GameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartTestAfresh();
    ThrowOnProgramEnd();
  }
};
