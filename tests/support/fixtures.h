// Shared test set-up: zeroed records, a fixed seed, a clean headless backend, an observable end.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/program_end.h"

// Zeroes both records, seeds the generator with 12345 and clears scripted draws and keys.
void ResetGameState();

// Makes EndProgram throw ProgramEnded instead of ending the test process.
void ThrowOnProgramEnd();

// A fixture for tests of the rules: every test starts from zeroed records.
class GameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGameState();
    ThrowOnProgramEnd();
  }
};
