// The "Generate Character" screen driven by keys: preview, rerolls, the name and the music.
#include "views/character_generation.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "audio/sound.h"
#include "core/random.h"
#include "core/records.h"
#include "items/catalogue.h"
#include "platform/headless/headless.h"
#include "presentation/movement_keys.h"
#include "support/draws.h"
#include "support/screen_fixture.h"
#include "support/screen_text.h"

namespace {

// Each helper restarts from seed 12345, so two characters differ only through the scripted draws
// and the keys pressed.
class GenerationTest : public ScreenTest {
 protected:
  // A roll of strength 60 whose best weapon skill is melee: a Longknife and Leather Armor.
  static void ScriptFirstRoll() {
    // Each ScriptDraw queues one real. The five are taken in the order shown on the preview
    // (strength, endurance, dexterity, agility, intelligence), each from 50..100.
    for (int attribute : {60, 70, 55, 80, 65}) ScriptDraw(attribute, 50, 100);
    ScriptDraw(2, 1, 5);                                                         // vision
    ScriptDraw(10, 1, 50);                                                       // recovery
    ScriptDraw(50, 1, 100);                                                      // experience 500
    ScriptDraw(20, 1, 100);                                                      // coins
    ScriptDraw(60, 1, 80);                                                       // melee 70
    // A real of 0.0 gives each remaining skill the bottom of whatever range it is drawn from,
    // which keeps melee's 70 the highest weapon skill.
    for (int skill = 1; skill < kSkillCount; ++skill) ScriptRandomReals({0.0});  // all 11
  }

  // Runs the whole screen on the keys from a fixed seed and returns the character made.
  static Character Generate(const std::vector<std::string>& keys) {
    // StartTestAfresh also empties the key queue and the scripted draws. Without that, a leftover
    // key or draw from the previous Generate call would change this character.
    StartTestAfresh();
    ResetScreen();
    HeadlessPushKeys(keys);
    GenerateCharacter();
    EXPECT_EQ(HeadlessKeysLeft(), 0);
    return hero;
  }

  // Every byte of the record is compared, the tail of the name included, so two characters count
  // as the same only when the screen left nothing different.
  static bool Same(const Character& a, const Character& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
  }
};

TEST_F(GenerationTest, PreviewShowsTheRollWithItsWeaponAndArmor) {
  ScriptFirstRoll();
  // With no keys queued, the headless backend quits at the first wait, and ThrowOnProgramEnd turns
  // that into ProgramEnded. The preview therefore stays on the page to be read.
  EXPECT_THROW(GenerateCharacter(), ProgramEnded);  // no key: the game ends at the first wait
  EXPECT_EQ(ScreenRow(2), std::string(30, ' ') + "Generate Character");
  EXPECT_EQ(ScreenRow(10, 31), "Current Attributes");
  // Max HP 130 is strength 60 plus endurance 70.
  const struct {
    int row;
    const char* text;
  } lines[] = {{12, "Strength: 60"},
               {14, "Endurance: 70"},
               {16, "Dexterity: 55"},
               {18, "Agility: 80"},
               {20, "Intelligence: 65"},
               {22, "Vision: 2"},
               {24, "Recovery: 10"},
               {26, "Max HP: 130"},
               {28, "Xp: 520"},
               {32, "Weapon: Longknife (Dam: 6)"},
               {34, "Armor: Leather Armor (AC: 2)"}};
  for (const auto& line : lines) EXPECT_EQ(ScreenRow(line.row, 32), line.text) << line.row;
  EXPECT_EQ(ScreenRow(55), std::string(19, ' ') + "Press Enter to Accept, R to roll again.");
  EXPECT_EQ(ScreenForegroundAt(0, 10, 31), 0xFFFF00u);
  EXPECT_EQ(ScreenForegroundAt(0, 32, 32), 0xFFFFFFu);  // "Weapon: " white,
  EXPECT_EQ(ScreenForegroundAt(0, 32, 49), 0xFFFF00u);  // its damage yellow
  EXPECT_EQ(ScreenForegroundAt(0, 55, 20), 0xFFFF00u);
}

TEST_F(GenerationTest, NamePromptReplacesTheAcceptLine) {
  // One Enter accepts the roll. The queue then runs dry at the name prompt, so the prompt is what
  // stays on row 55.
  HeadlessPushKeys({"\r"});
  EXPECT_THROW(GenerateCharacter(), ProgramEnded);
  EXPECT_EQ(ScreenRow(55), " Enter character's name (20 chars max):");
  EXPECT_EQ(ScreenForegroundAt(0, 55, 2), 0xFFFFFFu);
}

TEST_F(GenerationTest, EmptyNamesAskAgainAndLongNamesAreCut) {
  // The first Enter accepts the roll. An empty line and a line of blanks are both asked for again,
  // and the 25 typed letters are cut to the first 20.
  HeadlessPushKeys({"\r", "\r", " ", " ", "\r"});
  HeadlessType("Abcdefghijklmnopqrstuvwxy\r");
  ScriptFirstRoll();
  GenerateCharacter();
  EXPECT_EQ(HeadlessKeysLeft(), 0);
  EXPECT_EQ(std::string(hero.name), "Abcdefghijklmnopqrst");
  EXPECT_EQ(hero.name[20], '\0');
  // The kit is given once the name is in, and the screen is left empty.
  EXPECT_EQ(hero.rightHand.id, 605);
  EXPECT_EQ(ItemName(hero.rightHand), "Long Knife");
  EXPECT_EQ(hero.armor.id, 701);
  EXPECT_EQ(hero.pack[1].id, 52);
  EXPECT_EQ(ScreenRow(2), "");
  EXPECT_EQ(ScreenRow(32), "");
}

TEST_F(GenerationTest, CommaEndsTheName) {
  // Filling the name with 'Z' first shows that the comma clears the rest of the field, not just
  // that a terminator follows "Bob".
  std::memset(hero.name, 'Z', sizeof hero.name);
  HeadlessPushKeys({"\r"});
  HeadlessType("Bob,the Bold\r");
  GenerateCharacter();
  EXPECT_EQ(std::string(hero.name), "Bob");
  for (int i = 3; i < 21; ++i) EXPECT_EQ(hero.name[i], '\0') << i;
}

TEST_F(GenerationTest, OnlyRRerollsAndOnlyEnterAccepts) {
  // Every run starts from the same seed. So runs match only when the same number of rolls was
  // made, and any key other than r, R or Enter must draw nothing. "A" then Enter is the name in
  // each run.
  const Character accepted = Generate({"\r", "A", "\r"});
  const Character ignoredKeys = Generate({"x", kKeyUp, " ", kKeyEscape, kKeyEnter, "A", kKeyEnter});
  const Character rerolled = Generate({"r", "\r", "A", "\r"});
  const Character rerolledUpper = Generate({"R", "\r", "A", "\r"});
  const Character rerolledTwice = Generate({"r", "R", "\r", "A", "\r"});
  EXPECT_TRUE(Same(accepted, ignoredKeys));
  EXPECT_FALSE(Same(accepted, rerolled));
  EXPECT_TRUE(Same(rerolled, rerolledUpper));
  EXPECT_FALSE(Same(rerolled, rerolledTwice));
}

TEST_F(GenerationTest, PlaysTheCreationSongAndStopsItWhenDone) {
  // The song is loaded by a path relative to the working folder, so a stub file holding only
  // "MThd" is placed there. The process id keeps concurrent runs in separate folders.
  const std::filesystem::path home = std::filesystem::current_path();
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("murkhollow_generation_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder / "sounds");
  std::ofstream(folder / "sounds" / "intofray.mid") << "MThd";
  std::filesystem::current_path(folder);
  // Sound is switched on only for this test and off again below, so later tests keep the fixture's
  // default.
  SetSoundAvailable(true);

  HeadlessPushKeys({"r", "\r"});
  HeadlessType("Ann\r");
  // EXPECT_NO_THROW catches any exception, so the lines that restore the working folder and remove
  // the stub always run.
  EXPECT_NO_THROW(GenerateCharacter());  // the folder must be left whatever happens

  SetSoundAvailable(false);
  std::filesystem::current_path(home);
  std::filesystem::remove_all(folder);
  const std::vector<std::string>& log = HeadlessSoundLog();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.front().rfind("song load sounds/intofray.mid", 0), 0u) << log.front();
  // The song is loaded exactly once even though "r" rerolled first.
  EXPECT_EQ(std::count_if(log.begin(), log.end(),
                          [](const std::string& line) { return line.rfind("song load", 0) == 0; }),
            1);  // the reroll lets the song play on
  EXPECT_EQ(log.back().rfind("song free", 0), 0u) << log.back();
  EXPECT_FALSE(MusicPlaying());
}

}  // namespace
