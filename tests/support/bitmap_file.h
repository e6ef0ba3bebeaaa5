// Writing small BMP files and working in a scratch folder, for tests that load pictures.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>

// Writes a 24-bit, bottom-up BMP of width x height whose pixel (x, y) is colour(x, y).
void WriteBmpFile(const std::filesystem::path& path, int width, int height,
                  const std::function<uint32_t(int, int)>& colour);

// Runs each test in a fresh scratch folder as the working directory, removed afterwards.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& Path() const { return folder; }

 private:
  std::filesystem::path folder;
  std::filesystem::path previous;
};
