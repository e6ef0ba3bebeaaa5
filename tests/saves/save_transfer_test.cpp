// Moving the saved game out to one .mrksave file and back: the file's layout, the round trip, the
// shared table of bad files, refused exports, and the question before a saved game is replaced.
#include "saves/save_transfer.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/save_transfer_commands.h"
#include "core/records.h"
#include "saved_game.h"
#include "saves/save_files.h"
#include "saves/save_load.h"
#include "support/fixtures.h"
#include "support/temp_folder.h"

namespace {

// Export file name used by most of the tests below; the expected output sentences and the replace
// question spell it out, so a new name means new expected strings.
constexpr const char* kTransferFile = "moved.mrksave";
// Comes from the build as a macro. The JSON table and the recording used for the "recording" make
// are both found under it.
const std::string kTestsFolder = TESTS_SOURCE_FOLDER;

// One row of tests/support/bad_save_files.json, the table of bad files the browser tests share.
struct BadFile {
  // Shown through SCOPED_TRACE, so a failing row can be told apart from the others.
  std::string name;
  // How the file is made from a whole saved game (see MakeBadFile).
  std::string make;
  // The sentence the player must read.
  std::string message;
};

// Just enough JSON for that table: an array of objects whose values are strings.
class TableReader {
 public:
  explicit TableReader(std::string text) : text_(std::move(text)) {}

  // Parses only `[ {"key": "value", ...}, ... ]`. At least one object is required, so "[]" fails.
  // Keys other than name, make and message are read and then dropped. A missing key becomes an
  // empty string through map::operator[]. On any failure the whole result is an empty vector,
  // never a partial table, so the caller's set-of-makes check fails instead of testing a few rows.
  std::vector<BadFile> Read() {
    std::vector<BadFile> rows;
    Expect('[');
    do {
      Expect('{');
      std::map<std::string, std::string> fields;
      do {
        const std::string key = String();
        Expect(':');
        // A key given twice keeps its last value.
        fields[key] = String();
      } while (Take(','));
      Expect('}');
      rows.push_back({fields["name"], fields["make"], fields["message"]});
    } while (Take(','));
    Expect(']');
    SkipSpace();
    // Trailing text is reported only when nothing failed earlier, so the first message stays the
    // one that counts.
    if (!failed_ && at_ != text_.size()) Fail("text after the table");
    return failed_ ? std::vector<BadFile>{} : rows;
  }

 private:
  void SkipSpace() {
    while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
  }
  // Once failed_ is set this always returns false. The do-while loops that end in Take(',') then
  // stop, and every later Expect adds nothing new.
  bool Take(char wanted) {
    SkipSpace();
    if (failed_ || at_ >= text_.size() || text_[at_] != wanted) return false;
    ++at_;
    return true;
  }
  void Expect(char wanted) {
    if (!Take(wanted)) Fail(std::string("no '") + wanted + "'");
  }
  // Reads up to the closing quote. A backslash is accepted only before `"`, `\` or `/`, and the
  // escaped character is kept as it is: `a\"b` gives `a"b`. Other escapes such as `\n` fail the
  // parse.
  std::string String() {
    std::string value;
    Expect('"');
    while (!failed_ && at_ < text_.size() && text_[at_] != '"') {
      if (text_[at_] == '\\') {
        if (++at_ == text_.size() || std::string("\"\\/").find(text_[at_]) == std::string::npos) {
          Fail("an escape this reader does not know");
        }
      }
      value += text_[at_++];
    }
    Expect('"');
    return value;
  }
  // Only the first problem becomes a non-fatal gtest failure, with the byte offset it happened at.
  // The flag is sticky.
  void Fail(const std::string& what) {
    if (!failed_) ADD_FAILURE() << "bad_save_files.json, byte " << at_ << ": " << what;
    failed_ = true;
  }

  std::string text_;
  // Offset of the next unread byte in text_.
  size_t at_ = 0;
  bool failed_ = false;
};

// A file that cannot be opened gives an empty vector, not an error, because the stream buffer
// reports end of input at once.
std::vector<uint8_t> FileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

// Raw bytes of a record in memory, padding included, in the same form the save files and the
// transfer file hold it.
std::vector<uint8_t> BytesOf(const void* data, size_t size) {
  const auto* bytes = static_cast<const uint8_t*>(data);
  return {bytes, bytes + size};
}

// Writes the int in native byte order. The caller must keep at + 4 within the vector's size.
void PutWord(std::vector<uint8_t>& bytes, size_t at, int32_t value) {
  std::memcpy(bytes.data() + at, &value, sizeof value);
}

// The vocabulary of the table's "make", each from a whole saved game's file.
std::vector<uint8_t> MakeBadFile(const std::string& make, std::vector<uint8_t> bytes) {
  // Returns zero bytes whatever the input was.
  if (make == "empty") return {};
  if (make == "cut-by-one-byte") {
    bytes.pop_back();
  } else if (make == "extra-byte") {
    bytes.push_back(0);
  } else if (make == "wrong-header") {
    bytes[0] = 'X';
  } else if (make == "newer-version") {
    // The header's first '1' is its version digit. The header starts the file, so that index is
    // also the byte index in the file.
    bytes[kSaveTransferHeader.find('1')] = '2';
  } else if (make == "refused-record") {
    // Only the hero's x inside the file changes, to 200, the same value
    // ExportIsRefusedWithoutASaveTheGameWouldLoad puts in a character the loader refuses. Header
    // and sizes stay right, so only the record check can refuse this file.
    PutWord(bytes, kSaveTransferCharacterAt + offsetof(Character, x), 200);
  } else if (make == "recording") {
    // Ignores the saved game and hands back a recording file instead.
    return FileBytes(kTestsFolder + "/replays/death.mrkrec");
  } else {
    // An unknown make fails the test, and the whole file is returned unchanged.
    ADD_FAILURE() << "no such way to make a bad file: " << make;
  }
  return bytes;
}

struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

Outcome Export(const std::string& file) {
  std::ostringstream out, err;
  Outcome run;
  run.status = ExportSave(file, out, err);
  run.out = out.str();
  run.err = err.str();
  return run;
}

// The answers feed the replace question. An empty string gives end of input at once.
Outcome Import(const std::string& file, const std::string& answers) {
  std::istringstream in(answers);
  std::ostringstream out, err;
  Outcome run;
  run.status = ImportSave(file, in, out, err);
  run.out = out.str();
  run.err = err.str();
  return run;
}

// Every file of the working folder (not its subfolders), name and bytes.
std::map<std::string, std::vector<uint8_t>> FolderFiles() {
  std::map<std::string, std::vector<uint8_t>> files;
  // The working folder is the temporary one entered in SetUp. Subfolders are skipped, so the
  // "exports" folder of the export test lies outside this snapshot.
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    if (entry.is_regular_file()) {
      files[entry.path().filename().string()] = FileBytes(entry.path().string());
    }
  }
  return files;
}

class SaveTransferTest : public GameTest {
 protected:
  // The temporary folder is entered before anything is written, so all save files land there.
  // stored is copied before the three changes that make other differ from it in name, depth and x.
  // StoreGame(stored) then makes stored both the running game and the folder's save.
  void SetUp() override {
    GameTest::SetUp();
    folder = EnterTempFolder();
    BuildGame();
    stored = CopyOfGame();
    // Another game, to tell the file's game from the one kept in the folder.
    std::strcpy(hero.name, "Borin");
    level.depth = 3;
    hero.x = 15;
    other = CopyOfGame();
    StoreGame(stored);
  }
  void TearDown() override {
    // The failed-export test replaces flushFile. Putting the system calls back here keeps that
    // replacement from reaching later tests.
    saveFileCalls = SystemFileCalls();
    LeaveTempFolder(folder);
  }

  // Makes game the folder's saved game, written by the game itself.
  static void StoreGame(const ScratchGame& game) {
    // Clears any character temporary an earlier case left behind, so the folder holds only the
    // freshly written pair.
    std::filesystem::remove(kCharacterTemporary);
    PutGame(game);
    // A fatal gtest assertion in a helper returns only from the helper, and the calling test goes
    // on.
    ASSERT_TRUE(WriteSaveFiles());
  }

  static std::vector<uint8_t> TransferBytesOf(const ScratchGame& game) {
    return SaveTransferBytes(*game.level, *game.hero);
  }

  // Whether the folder's two save files hold game, byte for byte.
  static bool StoredFilesHold(const ScratchGame& game) {
    const std::vector<uint8_t> levelFile = FileBytes(kLevelFile);
    const std::vector<uint8_t> characterFile = FileBytes(kCharacterFile);
    // The sizes are checked first, so memcmp never reads past the end of a short file.
    return levelFile.size() == sizeof(Level) && characterFile.size() == sizeof(Character) &&
           std::memcmp(levelFile.data(), game.level.get(), sizeof(Level)) == 0 &&
           std::memcmp(characterFile.data(), game.hero.get(), sizeof(Character)) == 0;
  }

  TempFolder folder;
  ScratchGame stored;
  ScratchGame other;
};

// The browser reads and writes these same bytes, so the layout is pinned to the byte.
TEST_F(SaveTransferTest, TheFileIsTheHeaderTheTwoSizesAndTheRecordsUnchanged) {
  const std::vector<uint8_t> bytes = TransferBytesOf(stored);
  ASSERT_EQ(bytes.size(), 18u + 8u + 1213844u + 2764u);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 18), "Murkhollow save 1\n");
  const std::vector<uint8_t> sizes(bytes.begin() + 18, bytes.begin() + 26);
  EXPECT_EQ(sizes, (std::vector<uint8_t>{0x94, 0x85, 0x12, 0x00, 0xCC, 0x0A, 0x00, 0x00}));
  EXPECT_EQ(std::memcmp(bytes.data() + 26, stored.level.get(), sizeof(Level)), 0);
  // The character record starts right after the level record: 26 + 1213844.
  EXPECT_EQ(std::memcmp(bytes.data() + 26 + 1213844, stored.hero.get(), sizeof(Character)), 0);
}

TEST_F(SaveTransferTest, ExportThenImportGivesBackBothRecordsByteForByte) {
  const Outcome exported = Export(kTransferFile);
  ASSERT_EQ(exported.status, kTransferDone) << exported.err;
  // Tamsin and depth 7 come from BuildGame, through stored.
  EXPECT_EQ(exported.out, "Exported the saved game (Tamsin, depth 7) to moved.mrksave.\n");
  EXPECT_EQ(FileBytes(kTransferFile), TransferBytesOf(stored));

  // Overwrites the folder's save with other, so only a working import can bring stored back.
  StoreGame(other);
  const Outcome imported = Import(kTransferFile, "y\n");
  ASSERT_EQ(imported.status, kTransferDone) << imported.err;
  EXPECT_EQ(imported.err, "");
  EXPECT_TRUE(StoredFilesHold(stored));
  // A successful import must not leave the character temporary in the folder.
  EXPECT_FALSE(std::filesystem::exists(kCharacterTemporary));
}

TEST_F(SaveTransferTest, EveryBadFileIsRefusedWithItsSentenceAndTheSaveStaysAsItWas) {
  std::ifstream tableFile(kTestsFolder + "/support/bad_save_files.json");
  // A parse error gives an empty table, so the set check below fails and the loop runs zero times.
  const std::vector<BadFile> table =
      TableReader({std::istreambuf_iterator<char>(tableFile), {}}).Read();
  std::set<std::string> makes;
  for (const BadFile& bad : table) makes.insert(bad.make);
  // Each make that MakeBadFile knows must appear in the table, and no other. A make may appear in
  // more than one row.
  EXPECT_EQ(makes, (std::set<std::string>{"empty", "cut-by-one-byte", "extra-byte", "wrong-header",
                                          "newer-version", "refused-record", "recording"}));

  // Built from other while the folder holds stored, so an import that wrongly went ahead would
  // show up as changed files.
  const std::vector<uint8_t> whole = TransferBytesOf(other);
  for (const BadFile& bad : table) {
    SCOPED_TRACE(bad.name);
    WriteBytes("bad.mrksave", MakeBadFile(bad.make, whole));
    // Taken after bad.mrksave is written, so the snapshot includes it. The comparison then catches
    // only what the import changed, including any stray temporary.
    const auto before = FolderFiles();
    const Outcome run = Import("bad.mrksave", "y\n");
    EXPECT_EQ(run.status, kTransferRefused);
    EXPECT_EQ(run.err, "murkhollow: bad.mrksave: " + bad.message + "\n");
    EXPECT_EQ(run.out, "");  // refused before any question
    EXPECT_EQ(FolderFiles(), before);
  }
}

TEST_F(SaveTransferTest, ImportAsksBeforeReplacingASavedGameAndOnlyYesGoesAhead) {
  struct Case {
    const char* what;
    bool saveThere;
    std::string answers;
    int status;
  };
  // Only an exact "y" or "yes" goes ahead. "yes please" and end of input decline. With no save to
  // replace, no question is asked and the import goes ahead with no answers at all.
  const Case cases[] = {
      {"y", true, "y\n", kTransferDone},
      {"yes", true, "yes\n", kTransferDone},
      {"n", true, "n\n", kTransferDeclined},
      {"yes, but more", true, "yes please\n", kTransferDeclined},
      {"end of input", true, "", kTransferDeclined},
      {"nothing to replace", false, "", kTransferDone},
  };
  const std::string question =
      "The game's folder already holds a saved game (Tamsin, depth 7). Replace it with the one in "
      "moved.mrksave (Borin, depth 3)? [y/N] ";
  // Written once. Each case restores the folder's save with StoreGame, so every case starts with
  // stored saved.
  WriteBytes(kTransferFile, TransferBytesOf(other));
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    StoreGame(stored);
    if (!test.saveThere) {
      std::filesystem::remove(kLevelFile);
      std::filesystem::remove(kCharacterFile);
    }
    const Outcome run = Import(kTransferFile, test.answers);
    EXPECT_EQ(run.status, test.status);
    // The question is asked exactly when a saved game is there.
    EXPECT_EQ(run.out.starts_with(question), test.saveThere) << run.out;
    if (test.status == kTransferDeclined) {
      EXPECT_TRUE(run.out.ends_with("Nothing was changed: the saved game is as it was.\n"));
      EXPECT_TRUE(StoredFilesHold(stored));
    } else {
      EXPECT_TRUE(
          run.out.ends_with("Imported the saved game from moved.mrksave (Borin, depth 3): "
                            "load it from the game's main menu.\n"));
      EXPECT_TRUE(StoredFilesHold(other));
    }
  }
}

// What is exported is what the game would load, and the game's folder is left exactly as it was,
// even when it holds a save that a crash cut short and only the game's start-up would settle.
TEST_F(SaveTransferTest, ExportCopiesTheGameTheGameWouldLoadAndWritesNothingInItsFolder) {
  struct Case {
    const char* what;
    std::function<void()> prepare;
  };
  // In the second case the level file already holds other, the character file still holds stored,
  // and other's character sits in the temporary file. The export is still expected to give other's
  // bytes.
  const Case cases[] = {
      {"a settled save", [this] { StoreGame(other); }},
      {"a save that only lacks its last rename",
       [this] {
         StoreGame(stored);
         WriteBytes(kLevelFile, BytesOf(other.level.get(), sizeof(Level)));
         WriteBytes(kCharacterTemporary, BytesOf(other.hero.get(), sizeof(Character)));
       }},
  };
  // Exporting into a subfolder keeps the new file out of the FolderFiles snapshot, so that
  // snapshot shows only what happened to the game's own files.
  std::filesystem::create_directory("exports");
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    test.prepare();
    const auto before = FolderFiles();
    const Outcome run = Export("exports/moved.mrksave");
    EXPECT_EQ(run.status, kTransferDone) << run.err;
    EXPECT_EQ(FileBytes("exports/moved.mrksave"), TransferBytesOf(other));
    EXPECT_EQ(FolderFiles(), before);
  }
}

TEST_F(SaveTransferTest, ExportIsRefusedWithoutASaveTheGameWouldLoad) {
  struct Case {
    const char* what;
    std::function<void()> spoil;
    const char* target;
    std::string says;
  };
  // The refusal messages name the absolute working folder.
  const std::string here = std::filesystem::current_path().string();
  const std::string damaged = "murkhollow: the saved game in " + here +
                              " is damaged, so the game cannot load it and it was not exported\n";
  const Case cases[] = {
      {"no saved game",
       [] {
         std::filesystem::remove(kLevelFile);
         std::filesystem::remove(kCharacterFile);
       },
       kTransferFile, "murkhollow: there is no saved game to export in " + here + "\n"},
      {"only the level file", [] { std::filesystem::remove(kCharacterFile); }, kTransferFile,
       damaged},
      {"a character the loader refuses",
       [this] {
         std::vector<uint8_t> spoilt = BytesOf(stored.hero.get(), sizeof(Character));
         PutWord(spoilt, offsetof(Character, x), 200);
         WriteBytes(kCharacterFile, spoilt);
       },
       kTransferFile, damaged},
      {"the export named as the save's own file", [] {}, kLevelFile,
       "murkhollow: mrklvl.dat is one of the saved game's own files; export to another\n"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    // Each case starts from stored saved, then spoils it.
    StoreGame(stored);
    test.spoil();
    const auto before = FolderFiles();
    const Outcome run = Export(test.target);
    EXPECT_EQ(run.status, kTransferRefused);
    EXPECT_EQ(run.err, test.says);
    EXPECT_EQ(FolderFiles(), before);
  }
}

// Writing the export through a temporary file: a write that fails keeps an older export of the
// same name whole and leaves nothing behind.
TEST_F(SaveTransferTest, AFailedExportKeepsAnOlderFileOfTheSameName) {
  const std::vector<uint8_t> older = TransferBytesOf(other);
  WriteBytes(kTransferFile, older);
  // Every flush now fails, so the export's write fails after the file is open. TearDown puts the
  // system call back.
  saveFileCalls.flushFile = [](int) { return -1; };
  const auto before = FolderFiles();
  const Outcome run = Export(kTransferFile);
  EXPECT_EQ(run.status, kTransferRefused);
  EXPECT_TRUE(run.err.starts_with("murkhollow: could not write moved.mrksave: ")) << run.err;
  // An unchanged folder means the older export is still whole and no temporary was left behind.
  EXPECT_EQ(FolderFiles(), before);
}

}  // namespace
