// BMP decoding for the browser build: headers checked against the file's size before any read.
#include "platform/web/bitmap_decoder.h"

#include <cstdlib>
#include <utility>

namespace {

// The file header's fixed size; the info header follows it, so the width read at 18 is 14+4 and
// the palette count at 46 is 14+32.
constexpr size_t kFileHeaderSize = 14;
// The smallest info header accepted; a larger one is skipped, since the palette starts at 14 plus
// the file's own infoSize.
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kUncompressed = 0;
// Far beyond any picture of the game; keeps a lying header from asking for gigabytes.
constexpr int64_t kMaxSide = 16384;

// Little-endian reads; callers first make sure every byte read lies inside the data.
uint32_t Read16(const uint8_t* at) { return at[0] | (at[1] << 8); }
uint32_t Read32(const uint8_t* at) {
  return at[0] | (at[1] << 8) | (at[2] << 16) | (static_cast<uint32_t>(at[3]) << 24);
}

// Width and height are 64-bit so that width*bits and rowBytes*rows cannot overflow for sides up to
// kMaxSide.
struct Header {
  uint32_t pixelOffset;
  uint32_t infoSize;
  int64_t width;
  int64_t height;  // negative: rows stored from the top
  uint32_t bits;
  uint32_t compression;
  uint32_t paletteCount;
};

// Nothing is read before the data is known to hold both headers, 54 bytes, and start with "BM".
bool ReadHeader(const uint8_t* data, size_t size, Header& header) {
  if (size < kFileHeaderSize + kInfoHeaderSize || data[0] != 'B' || data[1] != 'M') return false;
  header.pixelOffset = Read32(data + 10);
  header.infoSize = Read32(data + 14);
  // Read through int32_t so the sign survives: a top-down picture stores a negative height.
  header.width = static_cast<int32_t>(Read32(data + 18));
  header.height = static_cast<int32_t>(Read32(data + 22));
  const uint32_t planes = Read16(data + 26);
  header.bits = Read16(data + 28);
  header.compression = Read32(data + 30);
  header.paletteCount = Read32(data + 46);
  if (header.infoSize < kInfoHeaderSize || header.infoSize > size - kFileHeaderSize) return false;
  if (planes != 1 || header.compression != kUncompressed) return false;
  if (header.width < 1 || header.width > kMaxSide) return false;
  if (header.height == 0 || std::llabs(header.height) > kMaxSide) return false;
  return header.bits == 1 || header.bits == 4 || header.bits == 8 || header.bits == 24 ||
         header.bits == 32;
}

}  // namespace

bool DecodeBitmap(const uint8_t* data, size_t size, std::vector<uint32_t>& pixels, int& width,
                  int& height) {
  Header header{};
  if (data == nullptr || !ReadHeader(data, size, header)) return false;
  const int64_t rows = std::llabs(header.height);
  // Rows are padded to whole 4-byte words: width 3 at 24 bits is 72 bits, and (72+31)/32*4 gives
  // 12 bytes.
  const int64_t rowBytes = (header.width * header.bits + 31) / 32 * 4;
  if (header.pixelOffset > size ||
      rowBytes * rows > static_cast<int64_t>(size - header.pixelOffset))
    return false;

  std::vector<uint32_t> palette;
  if (header.bits <= 8) {
    const uint32_t most = 1U << header.bits;
    // A count of 0 means the full 2^bits entries, e.g. 256 at 8 bits; the entries must end before
    // the pixel data.
    const uint32_t count = header.paletteCount == 0 ? most : header.paletteCount;
    const size_t paletteStart = kFileHeaderSize + header.infoSize;
    if (count > most || paletteStart + size_t{count} * 4 > header.pixelOffset) return false;
    for (uint32_t n = 0; n < count; ++n) {
      const uint8_t* entry = data + paletteStart + size_t{n} * 4;
      // Each palette entry is stored as blue, green, red and a fourth byte that is ignored.
      palette.push_back((entry[2] << 16) | (entry[1] << 8) | entry[0]);
    }
  }

  std::vector<uint32_t> decoded(static_cast<size_t>(header.width * rows));
  for (int64_t y = 0; y < rows; ++y) {
    // A positive height stores the bottom row first, so output row 0 comes from stored row rows-1.
    const int64_t storedRow = header.height > 0 ? rows - 1 - y : y;
    const uint8_t* row = data + header.pixelOffset + storedRow * rowBytes;
    uint32_t* out = decoded.data() + y * header.width;
    for (int64_t x = 0; x < header.width; ++x) {
      if (header.bits >= 24) {
        // 32-bit pixels step four bytes, and their fourth byte is dropped.
        const uint8_t* pixel = row + x * (header.bits / 8);
        out[x] = (pixel[2] << 16) | (pixel[1] << 8) | pixel[0];
        continue;
      }
      const int64_t bit = x * header.bits;
      // Pixels smaller than a byte are packed from the high bit: at 4 bits, x=1 is bit 4, shifted
      // by 8-4-4=0, the low nibble.
      const uint32_t index =
          (row[bit / 8] >> (8 - header.bits - bit % 8)) & ((1U << header.bits) - 1);
      // An index past the palette reads as black rather than failing the whole picture.
      out[x] = index < palette.size() ? palette[index] : 0;
    }
  }
  // The outputs are written only here, once decoding has succeeded.
  pixels = std::move(decoded);
  width = static_cast<int>(header.width);
  height = static_cast<int>(rows);
  return true;
}
