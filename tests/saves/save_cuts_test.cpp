// Saves cut short at every file call, by a crash or by a failing call, and every way a player's
// machine fails a save: what is left must load as the previous save or the new one, never a mix.
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/hall_of_fame.h"
#include "core/records.h"
#include "platform/headless/headless.h"
#include "presentation/messages.h"
#include "saved_game.h"
#include "saves/save_files.h"
#include "saves/save_load.h"
#include "support/fixtures.h"
#include "support/temp_folder.h"

namespace {

// Where a run is cut, counting the file calls from 1: call `failAt` reports an error (failErrno,
// or the call's usual one when 0), and the program dies at call `crashAt` (a write stopped there
// gets half its bytes out first). 0 means never.
struct Cut {
  int failAt = 0;
  int crashAt = 0;
  int failErrno = 0;
};

Cut cut;
int callsMade = 0;
bool failureMade = false;
// Every call made, in order, as "open mrklvl.dat.new", "flush .", "rename a b"...
std::vector<std::string> callsLog;
// The name each open file was opened by, for the log.
std::map<int, std::string> openNames;
// Bytes the disk still takes; writes beyond it come up short and then fail as on a full disk.
size_t diskRoom = SIZE_MAX;
// What the system would close when the program dies.
std::vector<int> openFiles;

// Thrown at the crash call: nothing of the save runs after it, as if the program had died there.
struct Crash {};

const SaveFileCalls kSystem = SystemFileCalls();

template <typename Call, typename BeforeCrash>
auto Counted(const std::string& what, int failErrno, Call call, BeforeCrash beforeCrash)
    -> decltype(call()) {
  ++callsMade;
  callsLog.push_back(what);
  if (callsMade == cut.crashAt) {
    beforeCrash();
    throw Crash{};
  }
  if (callsMade == cut.failAt) {
    failureMade = true;
    errno = cut.failErrno != 0 ? cut.failErrno : failErrno;
    return -1;
  }
  return call();
}

template <typename Call>
auto Counted(const std::string& what, int failErrno, Call call) -> decltype(call()) {
  return Counted(what, failErrno, call, [] {});
}

std::string OnFile(const char* call, int fd) { return std::string(call) + " " + openNames[fd]; }

// The system's calls, counted and cut. Nothing here is flushed for real: a program that dies
// leaves its writes in the system's hands anyway, and the test stays quick.
SaveFileCalls CutCalls() {
  return {
      [](const char* path, int flags, mode_t mode) {
        return Counted(std::string("open ") + path, EACCES, [&] {
          const int fd = kSystem.openFile(path, flags, mode);
          if (fd >= 0) openFiles.push_back(fd);
          if (fd >= 0) openNames[fd] = path;
          return fd;
        });
      },
      [](int fd, const void* data, size_t size) {
        return Counted(
            OnFile("write", fd), ENOSPC,
            [&]() -> ssize_t {
              if (diskRoom == 0) {
                errno = ENOSPC;
                return -1;
              }
              const ssize_t written = kSystem.writeBytes(fd, data, std::min(size, diskRoom));
              if (written > 0 && diskRoom != SIZE_MAX) diskRoom -= static_cast<size_t>(written);
              return written;
            },
            [&] { kSystem.writeBytes(fd, data, size / 2); });
      },
      [](int fd) { return Counted(OnFile("flush", fd), EIO, [] { return 0; }); },
      [](int fd) {
        return Counted(OnFile("close", fd), EIO, [&] {
          std::erase(openFiles, fd);
          return kSystem.closeFile(fd);
        });
      },
      [](const char* from, const char* to) {
        return Counted(std::string("rename ") + from + " " + to, EIO,
                       [&] { return kSystem.renameFile(from, to); });
      },
      [](const char* path) {
        return Counted(std::string("remove ") + path, EIO,
                       [&] { return kSystem.removeFile(path); });
      },
  };
}

struct RunResult {
  bool crashed = false;
  bool failureMade = false;
  bool succeeded = false;
};

RunResult RunCut(const Cut& where, bool (*work)()) {
  cut = where;
  callsMade = 0;
  callsLog.clear();
  failureMade = false;
  RunResult result;
  try {
    result.succeeded = work();
  } catch (const Crash&) {
    result.crashed = true;
    for (int fd : openFiles) kSystem.closeFile(fd);
    openFiles.clear();
  }
  result.failureMade = failureMade;
  cut = {};
  return result;
}

bool Recover() {
  RecoverInterruptedSave();
  return true;
}

// Three games that differ in both files, so a pair mixed from two of them shows.
ScratchGame MakeGame(int n) {
  StartTestAfresh();
  BuildGame();
  level.depth = 6 + n;
  level.monsters[2].x = 11 + n;
  hero.hp = 100 + n;
  hero.x = 11 + n;
  return CopyOfGame();
}

void WriteRecord(const char* path, const void* record, size_t size) {
  const char* bytes = static_cast<const char*>(record);
  WriteFile(path, std::vector<char>(bytes, bytes + size));
}

class SaveCutsTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    folder = EnterTempFolder();
    cut = {};
    diskRoom = SIZE_MAX;
    saveFileCalls = CutCalls();
    for (int n = 0; n < 3; ++n) games.push_back(MakeGame(n));
  }
  void TearDown() override {
    saveFileCalls = SystemFileCalls();
    diskRoom = SIZE_MAX;
    LeaveTempFolder(folder);
  }

  void ClearFolder() {
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
      std::filesystem::remove_all(entry.path());
    }
  }

  // Game 0 saved in an otherwise empty folder, then game n in play with an empty message log.
  void PlayOnAfterSavingGameZero(int n) {
    ClearFolder();
    PutGame(games[0]);
    EXPECT_TRUE(WriteSaveFiles());
    PutGame(games[n]);
    ClearMessageLog();
  }

  // Loads what the files hold: the index of the game it is, -1 for none, -2 for a mixed or
  // unknown pair. No temporary file may be left once it has been through the recovery.
  int LoadedGame() {
    std::memset(&level, 0xAB, sizeof level);
    const bool loaded = LoadGame();
    EXPECT_FALSE(FileExists(kLevelTemporary));
    EXPECT_FALSE(FileExists(kCharacterTemporary));
    if (!loaded) return -1;
    for (int n = 0; n < static_cast<int>(games.size()); ++n) {
      if (GameEquals(games[n])) return n;
    }
    return -2;
  }

  TempFolder folder;
  std::vector<ScratchGame> games;
};

// What lies on the disk before the save of game 2 that is cut.
struct Start {
  const char* what;
  void (*lay)(const std::vector<ScratchGame>& games);
  int oldGame;  // the game that must load when the cut save is not finished; -1 for none
};

const Start kStarts[] = {
    {"an earlier save",
     [](const std::vector<ScratchGame>& games) {
       PutGame(games[0]);
       ASSERT_TRUE(WriteSaveFiles());
     },
     0},
    {"an earlier save that failed after its first rename",
     [](const std::vector<ScratchGame>& games) {
       PutGame(games[0]);
       ASSERT_TRUE(WriteSaveFiles());
       WriteRecord(kLevelFile, games[1].level.get(), sizeof(Level));
       WriteRecord(kCharacterTemporary, games[1].hero.get(), sizeof(Character));
     },
     1},
    {"no earlier save", [](const std::vector<ScratchGame>&) {}, -1},
};

TEST_F(SaveCutsTest, ASaveCutAtAnyCallLeavesTheOldGameOrTheNewOne) {
  for (const Start& start : kStarts) {
    // Every call fails in turn; and with no failure, or after each failure, the program dies at
    // every later call in turn, its clean-up included.
    for (int failAt = 0;; ++failAt) {
      bool failurePassedTheSave = false;
      for (int crashAt = failAt == 0 ? 1 : 0;; crashAt = crashAt == 0 ? failAt + 1 : crashAt + 1) {
        const std::string where = std::string(start.what) + ", failing call " +
                                  std::to_string(failAt) + ", crash at call " +
                                  std::to_string(crashAt);
        ClearFolder();
        start.lay(games);
        PutGame(games[2]);
        const RunResult save = RunCut({failAt, crashAt}, WriteSaveFiles);
        if (!save.crashed) {
          if (failAt > 0 && !save.failureMade) failurePassedTheSave = true;
          EXPECT_TRUE(save.succeeded || save.failureMade) << where;
          EXPECT_FALSE(FileExists(kLevelTemporary)) << where;
        }
        const int loaded = LoadedGame();
        if (save.succeeded) {
          EXPECT_EQ(loaded, 2) << where;
        } else {
          EXPECT_TRUE(loaded == start.oldGame || loaded == 2) << where << ": loaded " << loaded;
        }
        if (!save.crashed && crashAt != 0) break;
      }
      if (failurePassedTheSave) break;
    }
  }
}

// A past game as the hall of fame holds it, with its place in the table to be given.
HallEntry PastGame(const char* name, int deepest) {
  HallEntry entry;
  entry.name = name;
  entry.when = "2026-12-17T10:00:00Z";
  entry.seed = 7;
  entry.ending = "killed";
  entry.depth = deepest;
  entry.deepest = deepest;
  entry.experience = 100;
  return entry;
}

bool AddDeeperGame() {
  std::ostringstream errors;
  return AddToHallOfFame(PastGame("Second", 9), "the second game's keys", errors) != 0;
}

// The hall of fame's table is written as the pair is: a game added with any one call failing,
// or the program dying at any call, leaves the old table or the new one, whole, and the new one
// only with its recording beside it.
TEST_F(SaveCutsTest, AGameAddedToTheHallOfFameCutAtAnyCallLeavesTheOldTableOrTheNewOne) {
  for (int failAt = 0;; ++failAt) {
    bool failurePassedTheAdd = false;
    for (int crashAt = failAt == 0 ? 1 : 0;; crashAt = crashAt == 0 ? failAt + 1 : crashAt + 1) {
      const std::string where =
          "failing call " + std::to_string(failAt) + ", crash at call " + std::to_string(crashAt);
      ClearFolder();
      std::ostringstream errors;
      saveFileCalls = SystemFileCalls();
      ASSERT_EQ(AddToHallOfFame(PastGame("First", 3), "the first game's keys", errors), 1u);
      saveFileCalls = CutCalls();
      const RunResult add = RunCut({failAt, crashAt}, AddDeeperGame);
      if (!add.crashed && failAt > 0 && !add.failureMade) failurePassedTheAdd = true;
      std::ifstream in(kHallOfFameFile, std::ios::binary);
      std::ostringstream text;
      text << in.rdbuf();
      std::vector<HallEntry> entries;
      std::string error;
      ASSERT_TRUE(ParseHallOfFame(text.str(), entries, error)) << where << ": " << error;
      std::vector<std::string> names;
      for (const HallEntry& entry : entries) names.push_back(entry.name);
      const std::vector<std::string> oldTable = {"First"};
      const std::vector<std::string> newTable = {"Second", "First"};
      if (add.succeeded) {
        EXPECT_EQ(names, newTable) << where;
      } else {
        EXPECT_TRUE(names == oldTable || names == newTable) << where;
      }
      if (names == newTable) {
        std::ifstream kept(KeptRecordingName(2), std::ios::binary);
        std::ostringstream keys;
        keys << kept.rdbuf();
        EXPECT_EQ(keys.str(), "the second game's keys") << where;
      }
      EXPECT_FALSE(FileExists(kHallOfFameSetAside)) << where;
      if (!add.crashed && crashAt != 0) break;
    }
    if (failurePassedTheAdd) break;
  }
}

TEST_F(SaveCutsTest, ARecoveryCutAtAnyCallStillLeavesTheOldGameOrTheNewOne) {
  for (const Start& start : kStarts) {
    for (int saveCrash = 1;; ++saveCrash) {
      bool saveFinished = false;
      for (int recoveryCrash = 1;; ++recoveryCrash) {
        const std::string where = std::string(start.what) + ", save cut at call " +
                                  std::to_string(saveCrash) + ", recovery cut at call " +
                                  std::to_string(recoveryCrash);
        ClearFolder();
        start.lay(games);
        PutGame(games[2]);
        saveFinished = !RunCut({0, saveCrash}, WriteSaveFiles).crashed;
        const RunResult recovery = RunCut({0, recoveryCrash}, Recover);
        const int loaded = LoadedGame();
        EXPECT_TRUE(loaded == start.oldGame || loaded == 2) << where << ": loaded " << loaded;
        if (!recovery.crashed) break;
      }
      if (saveFinished) break;
    }
  }
}

TEST_F(SaveCutsTest, RecoverySettlesEachLeftoverByItsOwnRule) {
  const std::vector<char> wholeCharacter(
      reinterpret_cast<const char*>(games[1].hero.get()),
      reinterpret_cast<const char*>(games[1].hero.get()) + sizeof(Character));
  std::vector<char> invalidCharacter = wholeCharacter;
  invalidCharacter[offsetof(Character, x)] = 0;  // x 0 is off the playable grid
  const std::vector<char> shortCharacter(wholeCharacter.begin(), wholeCharacter.end() - 1);
  const std::vector<char> levelBytes(
      reinterpret_cast<const char*>(games[1].level.get()),
      reinterpret_cast<const char*>(games[1].level.get()) + sizeof(Level));
  struct Case {
    const char* what;
    bool newLevelInPlace;  // the level file already holds game 1, as after a first rename
    const std::vector<char>* levelLeft;
    const std::vector<char>* characterLeft;
    int loaded;
  };
  const Case cases[] = {
      {"a whole character file and no level file", true, nullptr, &wholeCharacter, 1},
      {"both files", false, &levelBytes, &wholeCharacter, 0},
      {"a lone level file", false, &levelBytes, nullptr, 0},
      {"a character file cut short", false, nullptr, &shortCharacter, 0},
      {"a character file that holds no character", false, nullptr, &invalidCharacter, 0},
  };
  for (const Case& c : cases) {
    ClearFolder();
    PutGame(games[0]);
    ASSERT_TRUE(WriteSaveFiles());
    if (c.newLevelInPlace) WriteFile(kLevelFile, levelBytes);
    if (c.levelLeft != nullptr) WriteFile(kLevelTemporary, *c.levelLeft);
    if (c.characterLeft != nullptr) WriteFile(kCharacterTemporary, *c.characterLeft);
    EXPECT_EQ(LoadedGame(), c.loaded) << c.what;
  }
}

// The stand-in flush does nothing, so only the order of the calls shows that each file reaches
// the disk before it is named, and each name before the next step.
TEST_F(SaveCutsTest, AWholeSaveFlushesEachFileAndTheFolderAfterEachStep) {
  PutGame(games[0]);
  ASSERT_TRUE(WriteSaveFiles());
  PutGame(games[2]);
  ASSERT_TRUE(RunCut({}, WriteSaveFiles).succeeded);
  const std::string level = kLevelTemporary;
  const std::string character = kCharacterTemporary;
  const std::vector<std::string> expected = {
      "open " + level,
      "write " + level,
      "flush " + level,
      "close " + level,
      "open " + character,
      "write " + character,
      "flush " + character,
      "close " + character,
      "open .",
      "flush .",
      "close .",
      "rename " + level + " " + kLevelFile,
      "open .",
      "flush .",
      "close .",
      "rename " + character + " " + kCharacterFile,
      "open .",
      "flush .",
      "close .",
  };
  EXPECT_EQ(callsLog, expected);
}

// A file system that cannot flush a folder says so; the save goes on. Any other failure of a
// folder flush still fails the save, before the renames or after them.
TEST_F(SaveCutsTest, AFolderFlushTheFileSystemRefusesDoesNotFailTheSave) {
  PutGame(games[2]);
  ASSERT_TRUE(RunCut({}, WriteSaveFiles).succeeded);
  std::vector<int> folderFlushes;  // their call numbers, counted from 1
  for (size_t call = 0; call < callsLog.size(); ++call) {
    if (callsLog[call] == "flush .") folderFlushes.push_back(static_cast<int>(call) + 1);
  }
  ASSERT_EQ(folderFlushes.size(), 3u);
  struct Case {
    const char* what;
    int flush;  // which folder flush fails: 0 before the renames, 1 between them, 2 after both
    int error;
    const char* message;
    int loaded;
  };
  const Case cases[] = {
      {"refused before the renames", 0, EINVAL, "Game saved.", 2},
      {"refused between the renames", 1, ENOTSUP, "Game saved.", 2},
      {"refused after the renames", 2, EINVAL, "Game saved.", 2},
      {"failing before the renames", 0, EIO, "Could not save game.", 0},
      {"failing after the renames", 2, EIO, "Could not save game.", 2},
  };
  for (const Case& c : cases) {
    PlayOnAfterSavingGameZero(2);
    const RunResult save = RunCut({folderFlushes[c.flush], 0, c.error}, [] {
      SaveGame();
      return true;
    });
    EXPECT_TRUE(save.failureMade) << c.what;
    EXPECT_EQ(MessageLine(0), c.message) << c.what;
    EXPECT_EQ(LoadedGame(), c.loaded) << c.what;
  }
}

TEST_F(SaveCutsTest, ASaveFailingAfterItsFirstRenameLeavesTheCharacterFileToFinish) {
  // Game 0 saved, then the save of game 1 failing at the given call.
  auto saveFailingAt = [&](int call) {
    PlayOnAfterSavingGameZero(1);
    callsMade = 0;
    cut = {call, 0};
    SaveGame();
    cut = {};
    return callsMade >= call;
  };
  int call = 1;
  while (saveFailingAt(call) && !FileExists(kCharacterTemporary)) ++call;
  ASSERT_TRUE(FileExists(kCharacterTemporary)) << "no failing call left the character file";
  EXPECT_FALSE(FileExists(kLevelTemporary));
  EXPECT_EQ(MessageLine(0), "Could not save game.");
  EXPECT_FALSE(ReadSaveFiles()) << "the pair in place is half of a save";
  EXPECT_EQ(LoadedGame(), 1);
}

// Takes away the powers that let a privileged user write into a read-only folder, so the
// system refuses as it would refuse a player; gives them back at the end.
class WithoutPrivileges {
 public:
  WithoutPrivileges() {
    syscall(SYS_capget, &header_, saved_);
    __user_cap_data_struct none[2] = {{0, saved_[0].permitted, saved_[0].inheritable},
                                      {0, saved_[1].permitted, saved_[1].inheritable}};
    syscall(SYS_capset, &header_, none);
  }
  ~WithoutPrivileges() { syscall(SYS_capset, &header_, saved_); }
  WithoutPrivileges(const WithoutPrivileges&) = delete;
  WithoutPrivileges& operator=(const WithoutPrivileges&) = delete;

 private:
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved_[2] = {};
};

// The file size limit in force before a row lowered it.
rlimit fileSizeLimit{};

// A save that fails, each way a player's machine can make it fail: it is reported, it leaves no
// new level file behind, the files hold the game they held before (or, when only the machine
// refused to keep them, the new one), and the next save, with the cause gone, goes through.
struct FailedSave {
  const char* what;
  void (*save)();  // SaveGame() with its failure in place, and the cause taken away after it
  int loaded;      // the game the files hold after the failed save
  int asked;       // how often the machine was asked to keep a save, the next one's included
};

const FailedSave kFailedSaves[] = {
    {"a folder in the way of the level's new file",
     [] {
       std::filesystem::create_directory(kLevelTemporary);
       SaveGame();
       std::filesystem::remove(kLevelTemporary);
     },
     0, 1},
    {"a folder in the way of the character's new file",
     [] {
       std::filesystem::create_directory(kCharacterTemporary);
       SaveGame();
       std::filesystem::remove(kCharacterTemporary);
     },
     0, 1},
    {"a file size limit stopping the level file halfway, as a full disk would",
     [] {
       signal(SIGXFSZ, SIG_IGN);
       getrlimit(RLIMIT_FSIZE, &fileSizeLimit);
       rlimit limited = fileSizeLimit;
       limited.rlim_cur = 600000;
       setrlimit(RLIMIT_FSIZE, &limited);
       SaveGame();
       setrlimit(RLIMIT_FSIZE, &fileSizeLimit);
       signal(SIGXFSZ, SIG_DFL);
     },
     0, 1},
    {"a disk full before the save",
     [] {
       diskRoom = 0;
       SaveGame();
       diskRoom = SIZE_MAX;
     },
     0, 1},
    {"a disk full halfway through the level file",
     [] {
       diskRoom = sizeof(Level) / 2;
       SaveGame();
       diskRoom = SIZE_MAX;
     },
     0, 1},
    {"a disk full halfway through the character file",
     [] {
       diskRoom = sizeof(Level) + sizeof(Character) / 2;
       SaveGame();
       diskRoom = SIZE_MAX;
     },
     0, 1},
    {"a read-only folder",
     [] {
       saveFileCalls = SystemFileCalls();
       chmod(".", 0555);
       {
         const WithoutPrivileges unprivileged;
         SaveGame();
       }
       chmod(".", 0755);
       saveFileCalls = CutCalls();
     },
     0, 1},
    // A browser's storage can refuse a save the folder took.
    {"the machine refusing to keep the save",
     [] {
       HeadlessSetSavesLast(false);
       SaveGame();
       HeadlessSetSavesLast(true);
     },
     1, 2},
};

TEST_F(SaveCutsTest, AFailedSaveIsReportedKeepsTheOldGameAndTheNextOneTriesAgain) {
  for (const FailedSave& c : kFailedSaves) {
    SCOPED_TRACE(c.what);
    PlayOnAfterSavingGameZero(1);
    const int asked = HeadlessKeepSavedGameCalls();
    c.save();
    EXPECT_EQ(MessageLine(0), "Could not save game.");
    EXPECT_FALSE(FileExists(kLevelTemporary));
    EXPECT_EQ(LoadedGame(), c.loaded);

    PutGame(games[2]);
    SaveGame();
    EXPECT_EQ(MessageLine(0), "Game saved.");
    EXPECT_EQ(LoadedGame(), 2);
    EXPECT_EQ(HeadlessKeepSavedGameCalls(), asked + c.asked);
  }
}

}  // namespace
