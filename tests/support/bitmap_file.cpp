// Small BMP files and scratch folders for tests that load pictures.
#include "support/bitmap_file.h"

#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

// Writes an uncompressed 24-bit BMP. The colour callback returns 0xRRGGBB for (x, y), with y = 0
// as the top row of the picture.
void WriteBmpFile(const std::filesystem::path& path, int width, int height,
                  const std::function<uint32_t(int, int)>& colour) {
  // For example, width 5 needs 15 bytes per row, which is padded to 16.
  const int rowBytes = (width * 3 + 3) / 4 * 4;  // rows are padded to four bytes
  const uint32_t fileSize = 54 + rowBytes * height;
  std::vector<uint8_t> bytes(fileSize, 0);
  auto put32 = [&](int at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = (value >> (8 * i)) & 0xFF;
  };
  bytes[0] = 'B';
  bytes[1] = 'M';
  put32(2, fileSize);
  put32(10, 54);  // pixel data after the 14-byte file header and 40-byte info header
  // 40 is the size of the info header. Compression and the remaining fields keep the zeros the
  // vector started with.
  put32(14, 40);
  put32(18, width);
  put32(22, height);
  bytes[26] = 1;   // planes
  bytes[28] = 24;  // bits per pixel
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const uint32_t c = colour(x, y);
      // BMP rows are stored bottom-up, so picture row y goes to file row height - 1 - y. Each
      // pixel is written blue, green, red.
      const int at = 54 + (height - 1 - y) * rowBytes + 3 * x;
      bytes[at] = c & 0xFF;
      bytes[at + 1] = (c >> 8) & 0xFF;
      bytes[at + 2] = (c >> 16) & 0xFF;
    }
  }
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(fileSize));
}

ScratchFolder::ScratchFolder() {
  // The process id and a per-process counter keep folders apart within one run and across parallel
  // test processes. Any leftover folder with the same name is removed first.
  static int made = 0;
  folder = std::filesystem::temp_directory_path() /
           ("murkhollow_test_" + std::to_string(::getpid()) + "_" + std::to_string(++made));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  previous = std::filesystem::current_path();
  std::filesystem::current_path(folder);
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  // The previous working directory is restored before the folder is removed, so the process is not
  // left inside a deleted folder. The error_code overloads keep the destructor from throwing.
  std::filesystem::current_path(previous, ignored);
  std::filesystem::remove_all(folder, ignored);
}
