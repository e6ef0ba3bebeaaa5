// The sound generators: the same sources give the same bytes, and a bad source stops the build.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "sounds/sound_file_readers.h"

namespace {

namespace fs = std::filesystem;

// A fresh folder under the system's temporary folder, removed when the test ends.
struct TemporaryFolder {
  fs::path path;
  // mkdtemp replaces the XXXXXX in place, which is why the pattern is kept in a writable string.
  // It creates a new, uniquely named folder.
  TemporaryFolder() {
    std::string pattern = (fs::temp_directory_path() / "murkhollow-sounds-XXXXXX").string();
    path = mkdtemp(pattern.data());
  }
  ~TemporaryFolder() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
};

// Each argument is wrapped in single quotes for the shell and error output is thrown away. Returns
// the exit code, or -1 when the program did not exit normally, for example when it was killed by a
// signal.
int RunTool(const std::string& program, const fs::path& sources, const fs::path& output) {
  const std::string command =
      "'" + program + "' '" + sources.string() + "' '" + output.string() + "' 2>/dev/null";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void ExpectSameFiles(const fs::path& expected, const fs::path& actual) {
  int compared = 0;
  // Only files in `expected` are walked, so extra files in `actual` go unnoticed. The ASSERT
  // returns from this helper, not from the calling test.
  for (const auto& entry : fs::directory_iterator(expected)) {
    const fs::path other = actual / entry.path().filename();
    ASSERT_TRUE(fs::exists(other)) << other;
    EXPECT_TRUE(ReadFileBytes(entry.path()) == ReadFileBytes(other)) << other;
    ++compared;
  }
  // Stops an empty expected folder from passing with nothing compared.
  EXPECT_GT(compared, 0);
}

}  // namespace

TEST(SoundTools, TwoRunsGiveTheSameBytesAsTheBuild) {
  TemporaryFolder first, second;
  const fs::path sources = SOUND_SOURCE_FOLDER;
  // Both tools write into the same output folder, so one comparison covers effects and songs
  // together.
  for (const fs::path& output : {first.path, second.path}) {
    ASSERT_EQ(RunTool(SYNTHESIZE_EFFECTS_PROGRAM, sources / "effects", output), 0);
    ASSERT_EQ(RunTool(COMPOSE_SONGS_PROGRAM, sources / "songs", output), 0);
  }
  ExpectSameFiles(first.path, second.path);
  // And the build folder holds what the sources make now.
  ExpectSameFiles(first.path, "sounds");
}

TEST(SoundTools, ABadSourceIsRefusedWithoutWritingASound) {
  struct Case {
    const char* program;
    const char* text;
  } cases[] = {
      {SYNTHESIZE_EFFECTS_PROGRAM, "length 0.5\nlayer\nwave kazoo\n"},
      {SYNTHESIZE_EFFECTS_PROGRAM, "length 4\nlayer\nwave sine\n"},
      {SYNTHESIZE_EFFECTS_PROGRAM, "length 0.5\n"},
      {SYNTHESIZE_EFFECTS_PROGRAM, "length 0.5\nlayer\nfreq loud\n"},
      {COMPOSE_SONGS_PROGRAM,
       "lead 0 5\nchords 48 4 sustain\nbass 32 2 roots\nmotif A 0:4 2:4\n"
       "progression A 1 4 5 1\nform A\n"},
      {COMPOSE_SONGS_PROGRAM,
       "lead 200 5\nchords 48 4 sustain\nbass 32 2 roots\nmotif A 0:16\n"
       "progression A 1 4 5 1\nform A\n"},
      {COMPOSE_SONGS_PROGRAM,
       "lead 0 5\nchords 48 4 sustain\nbass 32 2 roots\nmotif A 0:16\n"
       "progression A 1 9 5 1\nform A\n"},
      {COMPOSE_SONGS_PROGRAM,
       "meter 3\nlead 0 5\nchords 48 4 sustain\nbass 32 2 roots\ndrums rock\nmotif A 0:12\n"
       "progression A 1 4 5 1\nform A\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Each case gets fresh folders. The source is named bad.txt, so either tool's output would be
    // bad.wav or bad.mid.
    TemporaryFolder sources, output;
    // The temporary stream is flushed and closed at the end of this statement, before the tool
    // reads the file.
    std::ofstream(sources.path / "bad.txt") << c.text;
    EXPECT_NE(RunTool(c.program, sources.path, output.path), 0);
    EXPECT_FALSE(fs::exists(output.path / "bad.wav"));
    EXPECT_FALSE(fs::exists(output.path / "bad.mid"));
  }
}

TEST(SoundTools, AGoodSmallSourceMakesASound) {
  TemporaryFolder effects, songs, output;
  std::ofstream(effects.path / "beep.txt") << "length 0.2\nlayer\nwave sine\nfreq 880\n";
  std::ofstream(songs.path / "tune.txt")
      << "lead 0 5\nchords 48 4 sustain\nbass 32 2 roots\ndrums rock\n"
         "motif A 0:4 2:4 4:8\nprogression A 1 4 5 1\nform A\n";
  ASSERT_EQ(RunTool(SYNTHESIZE_EFFECTS_PROGRAM, effects.path, output.path), 0);
  ASSERT_EQ(RunTool(COMPOSE_SONGS_PROGRAM, songs.path, output.path), 0);
  // 0.2 seconds at 44100 samples a second gives 8820 samples.
  EXPECT_EQ(ReadWave(ReadFileBytes(output.path / "beep.wav")).samples.size(), 8820u);
  const MidiContents tune = ReadMidi(ReadFileBytes(output.path / "tune.mid"));
  EXPECT_EQ(tune.error, "");
  // The song's last End of Track must land at tick 7680.
  EXPECT_EQ(tune.lastTick, 4 * 4 * 480);
}
