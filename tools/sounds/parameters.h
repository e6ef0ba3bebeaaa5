// The little text format the sound and song sources are written in, and the tools' seeded PRNG.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// One source line: its first word names the setting, the rest are its values. "#" starts a
// comment; blank lines are skipped. The line number is kept for error messages.
struct ParameterLine {
  int number = 0;
  std::string key;
  std::vector<std::string> values;
};

// Reads a source file; on failure prints why and ends the tool with status 1, so a broken
// source stops the build instead of writing a wrong sound.
std::vector<ParameterLine> ReadParameterFile(const std::filesystem::path& file);

// Reports a bad value in a source file and ends the tool with status 1.
[[noreturn]] void RejectParameter(const std::filesystem::path& file, const ParameterLine& line,
                                  const std::string& why);

double ParameterNumber(const std::filesystem::path& file, const ParameterLine& line,
                       std::size_t index);
int ParameterInteger(const std::filesystem::path& file, const ParameterLine& line,
                     std::size_t index);

// The row of a {name, ...} table that a source word names; any other word is refused.
template <typename Row, std::size_t N>
const Row& FindNamed(const std::filesystem::path& file, const ParameterLine& line,
                     const Row (&table)[N], const char* what) {
  const std::string word = line.values.empty() ? "" : line.values[0];
  for (const Row& row : table) {
    if (word == row.name) return row;
  }
  RejectParameter(file, line, std::string("unknown ") + what + " " + word);
}

// The body of a generator's main: every source with the extension in the folder given first
// becomes a file of the same name with `outputExtension` in the folder given second.
int GenerateFiles(
    int argc, char** argv, const char* tool, const std::string& outputExtension,
    const std::function<std::vector<std::uint8_t>(const std::filesystem::path&)>& make);

// The sources in a folder with the given extension, sorted by name so every run visits them in
// the same order.
std::vector<std::filesystem::path> SourceFiles(const std::filesystem::path& folder,
                                               const std::string& extension);

// Writes bytes to a file, ending the tool with status 1 when that fails.
void WriteBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes);

// A small seeded generator (SplitMix64): the same seed gives the same sound on every machine,
// which std:: distributions do not promise.
struct ToolRandom {
  std::uint64_t state = 0;
};

void SeedToolRandom(ToolRandom& random, std::uint64_t seed);
std::uint64_t NextToolRandom(ToolRandom& random);
// A real in [0, 1).
double ToolRandomReal(ToolRandom& random);
// A real in [-1, 1).
double ToolRandomSigned(ToolRandom& random);
// An integer in lo..hi.
int ToolRandomRange(ToolRandom& random, int lo, int hi);
