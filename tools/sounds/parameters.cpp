// Reading the sound and song sources, writing the generated files, and the tools' seeded PRNG.
#include "parameters.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

std::vector<ParameterLine> ReadParameterFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) {
    std::cerr << file.string() << ": cannot be read\n";
    std::exit(1);
  }
  std::vector<ParameterLine> lines;
  std::string text;
  int number = 0;
  while (std::getline(in, text)) {
    // The counter advances for every line, including skipped ones, so line numbers in error
    // messages match the file.
    ++number;
    const std::size_t comment = text.find('#');
    // Everything from the first "#" is dropped, so a value can never contain "#".
    if (comment != std::string::npos) text.erase(comment);
    std::istringstream words(text);
    ParameterLine line;
    line.number = number;
    // A line with no words left after this is skipped.
    if (!(words >> line.key)) continue;
    std::string value;
    while (words >> value) line.values.push_back(value);
    lines.push_back(line);
  }
  return lines;
}

void RejectParameter(const std::filesystem::path& file, const ParameterLine& line,
                     const std::string& why) {
  std::cerr << file.string() << ":" << line.number << ": " << line.key << ": " << why << "\n";
  std::exit(1);
}

double ParameterNumber(const std::filesystem::path& file, const ParameterLine& line,
                       std::size_t index) {
  if (index >= line.values.size()) RejectParameter(file, line, "missing value");
  const std::string& text = line.values[index];
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  // strtod must use up the whole word. A word it cannot start on, or one with trailing characters
  // such as "12x", is refused.
  if (end == text.c_str() || *end != '\0') RejectParameter(file, line, "not a number: " + text);
  return value;
}

int ParameterInteger(const std::filesystem::path& file, const ParameterLine& line,
                     std::size_t index) {
  const double value = ParameterNumber(file, line, index);
  // Only whole numbers pass: "3.5" is refused, while "4.0" gives 4.
  if (value != static_cast<double>(static_cast<int>(value))) {
    RejectParameter(file, line, "not a whole number: " + line.values[index]);
  }
  return static_cast<int>(value);
}

std::vector<std::filesystem::path> SourceFiles(const std::filesystem::path& folder,
                                               const std::string& extension) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  // With the error_code overload, a folder that cannot be opened sets error and gives an end
  // iterator, so the loop does not run and the check below reports the error.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.is_regular_file() && entry.path().extension() == extension) {
      files.push_back(entry.path());
    }
  }
  if (error) {
    std::cerr << folder.string() << ": " << error.message() << "\n";
    std::exit(1);
  }
  std::sort(files.begin(), files.end());
  return files;
}

void WriteBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
  // trunc replaces any earlier output. Both a failed open and a failed write show in the stream
  // state checked below.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    std::cerr << file.string() << ": cannot be written\n";
    std::exit(1);
  }
}

// The state is the seed itself. Each draw adds a fixed increment and then mixes the result, so
// equal seeds give equal sequences.
void SeedToolRandom(ToolRandom& random, std::uint64_t seed) { random.state = seed; }

std::uint64_t NextToolRandom(ToolRandom& random) {
  random.state += 0x9E3779B97F4A7C15ull;
  std::uint64_t z = random.state;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

double ToolRandomReal(ToolRandom& random) {
  // Keeping the top 53 bits and scaling by 2^-53 gives a double in [0, 1); every value is exactly
  // representable.
  return static_cast<double>(NextToolRandom(random) >> 11) * 0x1.0p-53;
}

double ToolRandomSigned(ToolRandom& random) { return ToolRandomReal(random) * 2.0 - 1.0; }

int ToolRandomRange(ToolRandom& random, int lo, int hi) {
  const double real = ToolRandomReal(random);
  // This spreads [0, 1) over hi - lo + 1 slots and truncates. For example, lo -5 and hi 5 make 11
  // slots, and a real of 0.5 gives -5 + 5 = 0.
  return lo + static_cast<int>(real * (hi - lo + 1));
}

int GenerateFiles(
    int argc, char** argv, const char* tool, const std::string& outputExtension,
    const std::function<std::vector<std::uint8_t>(const std::filesystem::path&)>& make) {
  // A wrong argument count returns 2. Failures to create the output folder return 1, and failures
  // inside the loop end the tool with status 1.
  if (argc != 3) {
    std::cerr << "usage: " << tool << " SOURCE_FOLDER OUTPUT_FOLDER\n";
    return 2;
  }
  const std::filesystem::path output = argv[2];
  std::error_code error;
  // This creates the output folder and any missing parents; a folder that already exists is not an
  // error.
  std::filesystem::create_directories(output, error);
  if (error) {
    std::cerr << output.string() << ": " << error.message() << "\n";
    return 1;
  }
  for (const auto& source : SourceFiles(argv[1], ".txt")) {
    // Each output is named from the source's stem plus the extension. make may end the tool on a
    // bad source, and files written before that stay on disk.
    WriteBytes(output / (source.stem().string() + outputExtension), make(source));
  }
  return 0;
}
