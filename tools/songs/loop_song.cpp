// Turns a synthesizer's render of a song into one seamless loop of exactly the song's length.
//
// Usage: loop_song SONG.mid RENDER.wav LOOP.wav RMS_DBFS
// RENDER.wav is what the synthesizer made of SONG.mid: 32-bit float or 16-bit PCM, any channel
// count, running past the song's end while the last notes and the reverb die away. LOOP.wav gets
// 16-bit PCM of exactly one pass of the song (its last bar line, read from the MIDI file's tempo
// and end-of-track), with everything that rang on past the end added onto the beginning, as it
// would sound when the song starts over, scaled so that its RMS level is RMS_DBFS (decibels
// below full scale). Prints the loop's length in sample frames.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Below full scale, so that encoding to a lossy format does not clip its small overshoots.
constexpr double kPeakCeiling = 0.97;

Bytes ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::uint32_t BigEndian(const Bytes& bytes, size_t at, int size) {
  if (at + size > bytes.size()) throw std::runtime_error("MIDI file ends early");
  std::uint32_t value = 0;
  for (int i = 0; i < size; ++i) value = (value << 8) | bytes[at + i];
  return value;
}

std::uint32_t LittleEndian(const Bytes& bytes, size_t at, int size) {
  if (at + size > bytes.size()) throw std::runtime_error("WAV file ends early");
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = (value << 8) | bytes[at + i];
  return value;
}

std::uint32_t VariableLength(const Bytes& bytes, size_t& at) {
  std::uint32_t value = 0;
  for (int i = 0; i < 4; ++i) {
    const std::uint32_t byte = BigEndian(bytes, at++, 1);
    value = (value << 7) | (byte & 0x7F);
    if ((byte & 0x80) == 0) return value;
  }
  throw std::runtime_error("bad variable-length number in MIDI file");
}

// The song's length in seconds: the latest end of track, at the song's one tempo. The composer
// ends every track on the last bar line, so this is where the loop turns.
double SongSeconds(const Bytes& midi) {
  if (BigEndian(midi, 0, 4) != 0x4D546864) throw std::runtime_error("not a MIDI file");
  const std::uint32_t tracks = BigEndian(midi, 10, 2);
  const std::uint32_t ticksPerQuarter = BigEndian(midi, 12, 2);
  if (ticksPerQuarter == 0 || (ticksPerQuarter & 0x8000) != 0) {
    throw std::runtime_error("MIDI file without ticks per quarter note");
  }
  std::uint32_t microsecondsPerQuarter = 500000;
  std::uint64_t endTick = 0;
  size_t at = 8 + BigEndian(midi, 4, 4);
  for (std::uint32_t track = 0; track < tracks; ++track) {
    if (BigEndian(midi, at, 4) != 0x4D54726B) throw std::runtime_error("bad MIDI track");
    const size_t end = at + 8 + BigEndian(midi, at + 4, 4);
    at += 8;
    std::uint64_t tick = 0;
    std::uint8_t running = 0;
    while (at < end) {
      tick += VariableLength(midi, at);
      std::uint8_t status = static_cast<std::uint8_t>(BigEndian(midi, at, 1));
      if (status == 0xFF) {
        const std::uint32_t type = BigEndian(midi, at + 1, 1);
        at += 2;
        const std::uint32_t length = VariableLength(midi, at);
        if (type == 0x51) microsecondsPerQuarter = BigEndian(midi, at, 3);
        if (type == 0x2F) endTick = std::max(endTick, tick);
        at += length;
      } else if (status == 0xF0 || status == 0xF7) {
        ++at;
        at += VariableLength(midi, at);
      } else {
        if ((status & 0x80) != 0) {
          running = status;
          ++at;
        }
        const int kind = running & 0xF0;
        at += (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
      }
    }
    at = end;
  }
  if (endTick == 0) throw std::runtime_error("MIDI file has no end of track");
  return static_cast<double>(endTick) / ticksPerQuarter * microsecondsPerQuarter / 1e6;
}

struct Sound {
  int channels = 0;
  int rate = 0;
  std::vector<float> samples;  // interleaved
};

Sound ReadWav(const Bytes& wav) {
  if (LittleEndian(wav, 0, 4) != 0x46464952 || LittleEndian(wav, 8, 4) != 0x45564157) {
    throw std::runtime_error("not a WAV file");
  }
  Sound sound;
  int format = 0;
  int bits = 0;
  size_t at = 12;
  while (at + 8 <= wav.size()) {
    const std::uint32_t id = LittleEndian(wav, at, 4);
    const std::uint32_t size = LittleEndian(wav, at + 4, 4);
    const size_t body = at + 8;
    if (id == 0x20746D66) {  // "fmt "
      format = static_cast<int>(LittleEndian(wav, body, 2));
      sound.channels = static_cast<int>(LittleEndian(wav, body + 2, 2));
      sound.rate = static_cast<int>(LittleEndian(wav, body + 4, 4));
      bits = static_cast<int>(LittleEndian(wav, body + 14, 2));
      if (format == 0xFFFE) format = static_cast<int>(LittleEndian(wav, body + 24, 2));
    } else if (id == 0x61746164) {  // "data"
      const size_t count = std::min<size_t>(size, wav.size() - body);
      if (format == 3 && bits == 32) {
        sound.samples.resize(count / 4);
        for (size_t i = 0; i < sound.samples.size(); ++i) {
          const std::uint32_t word = LittleEndian(wav, body + 4 * i, 4);
          float value;
          static_assert(sizeof value == sizeof word);
          std::copy_n(reinterpret_cast<const char*>(&word), 4, reinterpret_cast<char*>(&value));
          sound.samples[i] = value;
        }
      } else if (format == 1 && bits == 16) {
        sound.samples.resize(count / 2);
        for (size_t i = 0; i < sound.samples.size(); ++i) {
          const auto word = static_cast<std::int16_t>(LittleEndian(wav, body + 2 * i, 2));
          sound.samples[i] = static_cast<float>(word) / 32768.0f;
        }
      } else {
        throw std::runtime_error("WAV is neither 32-bit float nor 16-bit PCM");
      }
    }
    at = body + size + (size & 1);
  }
  if (sound.channels < 1 || sound.rate < 1) throw std::runtime_error("WAV without a format");
  return sound;
}

void PutLittleEndian(Bytes& out, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

Bytes WavBytes(const Sound& sound) {
  const auto dataSize = static_cast<std::uint32_t>(sound.samples.size() * 2);
  Bytes out;
  PutLittleEndian(out, 0x46464952, 4);
  PutLittleEndian(out, 36 + dataSize, 4);
  PutLittleEndian(out, 0x45564157, 4);
  PutLittleEndian(out, 0x20746D66, 4);
  PutLittleEndian(out, 16, 4);
  PutLittleEndian(out, 1, 2);
  PutLittleEndian(out, static_cast<std::uint32_t>(sound.channels), 2);
  PutLittleEndian(out, static_cast<std::uint32_t>(sound.rate), 4);
  PutLittleEndian(out, static_cast<std::uint32_t>(sound.rate * sound.channels * 2), 4);
  PutLittleEndian(out, static_cast<std::uint32_t>(sound.channels * 2), 2);
  PutLittleEndian(out, 16, 2);
  PutLittleEndian(out, 0x61746164, 4);
  PutLittleEndian(out, dataSize, 4);
  for (float sample : sound.samples) {
    const long value = std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
    PutLittleEndian(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(value)), 2);
  }
  return out;
}

// Folds everything past the loop's end back onto its start, pass after pass.
Sound FoldIntoLoop(const Sound& render, size_t loopFrames) {
  Sound loop{render.channels, render.rate, {}};
  const size_t loopSamples = loopFrames * static_cast<size_t>(render.channels);
  loop.samples.assign(loopSamples, 0.0f);
  for (size_t i = 0; i < render.samples.size(); ++i)
    loop.samples[i % loopSamples] += render.samples[i];
  return loop;
}

// Brings the loop to the given RMS level, so that every song plays as loud as every other
// whatever its instruments and the soundfont's own levels. A song whose peak would then pass the
// ceiling is lowered to it instead and says so: the build's songs are checked for evenness.
void SetLoudness(Sound& loop, double rmsDbfs) {
  double sumOfSquares = 0.0;
  float peak = 0.0f;
  for (float sample : loop.samples) {
    sumOfSquares += static_cast<double>(sample) * sample;
    peak = std::max(peak, std::abs(sample));
  }
  const double rms = std::sqrt(sumOfSquares / static_cast<double>(loop.samples.size()));
  if (rms <= 0.0) throw std::runtime_error("the song is silent");
  double scale = std::pow(10.0, rmsDbfs / 20.0) / rms;
  if (peak * scale > kPeakCeiling) {
    std::fprintf(stderr, "loop_song: peak %.3f at %.1f dBFS RMS lowered to %.2f\n", peak * scale,
                 rmsDbfs, kPeakCeiling);
    scale = kPeakCeiling / peak;
  }
  for (float& sample : loop.samples) sample = static_cast<float>(sample * scale);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: loop_song SONG.mid RENDER.wav LOOP.wav RMS_DBFS\n");
    return 2;
  }
  try {
    const double seconds = SongSeconds(ReadFile(argv[1]));
    const Sound render = ReadWav(ReadFile(argv[2]));
    const auto loopFrames = static_cast<size_t>(std::llround(seconds * render.rate));
    if (loopFrames == 0) throw std::runtime_error("the song has no length");
    char* numberEnd = nullptr;
    const double rmsDbfs = std::strtod(argv[4], &numberEnd);
    if (numberEnd == argv[4] || *numberEnd != '\0' || !(rmsDbfs < 0.0) || rmsDbfs < -60.0) {
      throw std::runtime_error(std::string("RMS level must be -60 to 0 dBFS, not ") + argv[4]);
    }
    Sound loop = FoldIntoLoop(render, loopFrames);
    SetLoudness(loop, rmsDbfs);
    const Bytes out = WavBytes(loop);
    std::ofstream file(argv[3], std::ios::binary);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    if (!file) throw std::runtime_error(std::string("cannot write ") + argv[3]);
    std::printf("%zu\n", loopFrames);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "loop_song: %s\n", error.what());
    return 1;
  }
  return 0;
}
