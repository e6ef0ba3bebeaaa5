// Writing 24-bit BMP files that SDL reads.
#include "bmp_file.h"

#include <fstream>

namespace {

// Appends the low byte first, as BMP stores numbers little-endian; for example, 54 in 4 bytes
// becomes 36 00 00 00.
void PutWord(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

}  // namespace

std::vector<uint8_t> EncodeBmp(const Image& image) {
  // Each row takes 3 bytes per pixel, rounded up to a multiple of 4; for example, width 5 gives 15
  // bytes, padded to 16.
  uint32_t rowBytes = (static_cast<uint32_t>(image.width) * 3 + 3) & ~3u;
  uint32_t dataBytes = rowBytes * static_cast<uint32_t>(image.height);
  // The 14-byte file header plus the 40-byte info header; pixel data starts right after them.
  constexpr uint32_t kHeaderBytes = 14 + 40;
  std::vector<uint8_t> out;
  out.reserve(kHeaderBytes + dataBytes);
  out.push_back('B');
  out.push_back('M');
  PutWord(out, kHeaderBytes + dataBytes, 4);
  PutWord(out, 0, 4);
  PutWord(out, kHeaderBytes, 4);
  PutWord(out, 40, 4);
  PutWord(out, static_cast<uint32_t>(image.width), 4);
  PutWord(out, static_cast<uint32_t>(image.height), 4);  // positive height: bottom row first
  PutWord(out, 1, 2);
  PutWord(out, 24, 2);
  // 0 means the pixel data is not compressed.
  PutWord(out, 0, 4);
  PutWord(out, dataBytes, 4);
  PutWord(out, 2835, 4);  // 72 dots per inch, as most painting programs write
  PutWord(out, 2835, 4);
  PutWord(out, 0, 4);
  PutWord(out, 0, 4);
  // Rows go out from the bottom, matching the positive height written above.
  for (int y = image.height - 1; y >= 0; --y) {
    size_t start = out.size();
    for (int x = 0; x < image.width; ++x) {
      uint32_t rgb = image.pixels[static_cast<size_t>(y) * image.width + x];
      // Each pixel is written as blue, green, red, the byte order 24-bit BMP uses.
      out.push_back(static_cast<uint8_t>(rgb));
      out.push_back(static_cast<uint8_t>(rgb >> 8));
      out.push_back(static_cast<uint8_t>(rgb >> 16));
    }
    while (out.size() - start < rowBytes) out.push_back(0);
  }
  return out;
}

bool WriteBmp(const std::string& path, const Image& image) {
  std::vector<uint8_t> bytes = EncodeBmp(image);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // Returns false when the file could not be opened or the write failed, since either leaves the
  // stream failed.
  return static_cast<bool>(out);
}
