// Makes the desktop icon: the character's picture from the map sheet, enlarged to 48x48, as PNG.
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/bitmap.h"

namespace {

constexpr int kTile = 16;
constexpr int kCharacterTile = 9;  // the adventurer with sword and shield on the map sheet
constexpr int kScale = 3;
// 16 pixels times 3 gives a 48-pixel icon.
constexpr int kIconSize = kTile * kScale;
// This is compared against sheet pixels after they are masked to their low 24 bits.
constexpr uint32_t kTransparent = 0xFF00FF;

// This is the standard CRC-32 that PNG requires on each chunk; its 256-entry table is built once,
// on the first call.
uint32_t Crc(const std::string& bytes) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> entries{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      entries[n] = c;
    }
    return entries;
  }();
  uint32_t c = 0xFFFFFFFFu;
  for (unsigned char byte : bytes) c = table[(c ^ byte) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

// PNG stores integers most significant byte first, so 48 is written as 00 00 00 30.
void PutBigEndian(std::string& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

// The length counts only the data, while the CRC covers the type and the data together but not the
// length.
void PutChunk(std::string& png, const std::string& type, const std::string& data) {
  PutBigEndian(png, static_cast<uint32_t>(data.size()));
  const std::string body = type + data;
  png += body;
  PutBigEndian(png, Crc(body));
}

// A zlib stream of stored (uncompressed) blocks: the icon is small, so no compressor is needed.
std::string StoredZlib(const std::string& raw) {
  // A two-byte zlib header comes first. The Adler-32 checksum of the uncompressed bytes is
  // computed before the blocks because it trails the stream.
  std::string out = "\x78\x01";
  uint32_t a = 1;
  uint32_t b = 0;
  for (unsigned char byte : raw) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  size_t at = 0;
  // The do-while means even empty input gets one final block. Each stored block holds at most
  // 65535 bytes and has a header made of a final-block flag, the little-endian length and its
  // complement. The icon's 48 rows of 1 + 48*4 bytes come to 9264 bytes, so it fits in one block.
  do {
    const size_t length = std::min<size_t>(raw.size() - at, 65535);
    const bool last = at + length == raw.size();
    out += static_cast<char>(last ? 1 : 0);
    out += static_cast<char>(length & 0xFF);
    out += static_cast<char>(length >> 8);
    out += static_cast<char>(~length & 0xFF);
    out += static_cast<char>((~length >> 8) & 0xFF);
    out += raw.substr(at, length);
    at += length;
  } while (at < raw.size());
  // Adler-32 is written big-endian, with b in the high half.
  PutBigEndian(out, (b << 16) | a);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_icon gfx/map.bmp icon.png\n");
    return 2;
  }
  std::vector<uint32_t> sheet;
  int width = 0;
  int height = 0;
  // The sheet must reach past tile 9's column, which needs (9+1)*16 = 160 pixels of width and one
  // tile of height.
  if (!LoadBitmapFile(argv[1], sheet, width, height) || width < (kCharacterTile + 1) * kTile ||
      height < kTile) {
    std::fprintf(stderr, "make_icon: cannot read the map sheet %s\n", argv[1]);
    return 1;
  }
  // Each row starts with filter byte 0; pixels are RGBA, the sheet's magenta fully transparent.
  std::string raw;
  for (int y = 0; y < kIconSize; ++y) {
    raw += '\0';
    for (int x = 0; x < kIconSize; ++x) {
      // Each sheet pixel fills 3x3 icon pixels. Icon pixel (47, 47) reads sheet row 15, column
      // 9*16+15 = 159. The mask drops the top byte before the colour is split.
      const uint32_t pixel =
          sheet[static_cast<size_t>(y / kScale) * width + kCharacterTile * kTile + x / kScale] &
          0xFFFFFF;
      raw += static_cast<char>(pixel >> 16);
      raw += static_cast<char>((pixel >> 8) & 0xFF);
      raw += static_cast<char>(pixel & 0xFF);
      raw += static_cast<char>(pixel == kTransparent ? 0 : 0xFF);
    }
  }
  std::string header;
  PutBigEndian(header, kIconSize);
  PutBigEndian(header, kIconSize);
  header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter, plain
  // This is the fixed eight-byte PNG signature, and the IHDR, IDAT and IEND chunks must follow it
  // in that order.
  std::string png = "\x89PNG\r\n\x1a\n";
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", StoredZlib(raw));
  PutChunk(png, "IEND", "");
  std::ofstream out(argv[2], std::ios::binary);
  out << png;
  // The flush forces the whole image out so that a failed write shows up here.
  if (!out.flush()) {
    std::fprintf(stderr, "make_icon: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
