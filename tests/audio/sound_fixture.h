// A game test that runs in its own temporary folder holding a sounds/ folder, with fresh sound.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "audio/sound.h"
#include "platform/headless/headless.h"
#include "support/fixtures.h"

class SoundTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    home = std::filesystem::current_path();
    folder = std::filesystem::temp_directory_path() /
             ("murkhollow_sound_" + std::to_string(getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder / "sounds");
    std::filesystem::current_path(folder);
    HeadlessResetSound();
    ResetSound();
    SoundInit();
    HeadlessSoundLog().clear();
  }
  void TearDown() override {
    std::filesystem::current_path(home);
    std::filesystem::remove_all(folder);
  }
  // Puts a sound file in place; the headless mixer needs only its name.
  static void AddSoundFile(const std::string& name) { std::ofstream("sounds/" + name) << "x"; }
  static std::vector<std::string> TakeLog() {
    std::vector<std::string> log = HeadlessSoundLog();
    HeadlessSoundLog().clear();
    return log;
  }

  std::filesystem::path home;
  std::filesystem::path folder;
};

using Lines = std::vector<std::string>;
