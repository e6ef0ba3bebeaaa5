// The fixed screens: the title picture, the command list, and the death and victory endings.
#include "shell/end_screens.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "audio/sound.h"
#include "core/hooks.h"
#include "core/records.h"
#include "platform/headless/headless.h"
#include "presentation/messages.h"
#include "support/bitmap_file.h"
#include "support/screen_fixture.h"

namespace {

// Each test runs in an empty scratch folder, so no picture exists unless the test writes one.
class FixedScreens : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // Clears the message log, so MessageLine sees only what the test itself causes.
    ClearMessageLog();
  }
  ScratchFolder scratch;
};

// A 640 by 480 picture whose left half is the given colour and whose right half is black. Pixel 0
// and pixel 400 of the first row tell the two halves apart.
void WritePicture(const std::string& file, uint32_t colour) {
  std::filesystem::create_directories("gfx");
  WriteBmpFile(file, 640, 480, [colour](int x, int) { return x < 320 ? colour : 0x000000; });
}

TEST_F(FixedScreens, HelpListsTheCommandsAndSwallowsTheKeys) {
  HeadlessPushKeys({"a", "b", "c"});
  HelpScreen();
  // All three keys are used up, so the help screen waits on input without passing any key on.
  EXPECT_EQ(HeadlessKeysLeft(), 0);
  // "Murkhollow Commands" is 19 characters: 40 - 9.5 = 30.5 rounds to 30.
  EXPECT_EQ(ScreenRowText(0, 2).substr(29, 20), "Murkhollow Commands ");
  EXPECT_EQ(ScreenForegroundAt(0, 2, 30), 0xE32636u);
  // Two columns: the left from column 2, the right from column 36.
  auto row = [](const std::string& left, const std::string& right) {
    std::string text = " " + left;
    text.resize(35, ' ');
    text += right;
    text.resize(80, ' ');
    return text;
  };
  EXPECT_EQ(ScreenRowText(0, 4), row("Esc : Exit program", "D : Disarm trap"));
  EXPECT_EQ(ScreenRowText(0, 6), row("Arrows/Numpad: Move character", "H : Toggle health bars"));
  EXPECT_EQ(ScreenRowText(0, 14), row("> : Descend staircase", "W : Save game"));
  EXPECT_EQ(ScreenRowText(0, 32), row("s : Search for traps & secrets", ""));
  EXPECT_EQ(ScreenRowText(0, 36).substr(0, 22), " v : Improve chracter ");
  EXPECT_EQ(ScreenRowText(0, 40).substr(0, 22), " x : Expnad mini-map  ");
  EXPECT_EQ(ScreenRowText(0, 16).substr(0, 80), " ? : Show commands" + std::string(62, ' '));
  EXPECT_EQ(ScreenForegroundAt(0, 40, 2), 0xFFFFFFu);
  // Nothing on the odd rows between the commands, nor below the last one.
  EXPECT_EQ(ScreenRowText(0, 5), std::string(80, ' '));
  EXPECT_EQ(ScreenRowText(0, 42), std::string(80, ' '));
  // "Press any key to continue." is 26 characters: column 27.
  EXPECT_EQ(ScreenRowText(0, 59).substr(26, 27), "Press any key to continue. ");
  // With no picture file the page behind the text is black.
  EXPECT_EQ(HeadlessPresentedPage()[0], 0u);
}

TEST_F(FixedScreens, DeathShowsTheTrimmedNameDepthAndExperienceThenEnds) {
  struct Case {
    const char* name;
    int depth;
    int total;
    const char* line;
    int column;  // 40 - length / 2, halves to even
  };
  // The name is trimmed before centring. "Gorm" gives a 56-character line, and 40 - 28 = 12. A
  // name of spaces gives a 49-character line, and 40 - 24.5 = 15.5 halves to the even 16.
  const Case cases[] = {
      {"  Gorm   ", 7, 1234, "Gorm has perished on Level 7 with 1234 total experience.", 12},
      {"Ysolde", 25, -40, "Ysolde has perished on Level 25 with -40 total experience.", 11},
      {"    ", 1, 0, " has perished on Level 1 with 0 total experience.", 16},
  };
  for (const Case& c : cases) {
    ResetScreen();
    HeadlessResetQuit();
    // snprintf keeps the name within hero.name.
    std::snprintf(hero.name, sizeof hero.name, "%s", c.name);
    hero.hp = 0;
    level.depth = c.depth;
    hero.totalExperience = c.total;
    HeadlessPushKeys({"x"});
    try {
      // Death ends the program by throwing ProgramEnded. Coming back from the call means the game
      // went on.
      CheckDeath();
      ADD_FAILURE() << "the game went on after death";
    } catch (const ProgramEnded& end) {
      EXPECT_EQ(end.status, 0);
    }
    const std::string line = c.line;
    // The column counts from 1, so column 12 means 11 leading spaces. The padding makes the row 80
    // characters long.
    EXPECT_EQ(ScreenRowText(0, 59), std::string(c.column - 1, ' ') + line +
                                        std::string(81 - c.column - line.size(), ' '));
    EXPECT_EQ(ScreenForegroundAt(0, 59, c.column + 1), 0xFFFFFFu);
    // Without gfx/dead.bmp the rest of the screen is cleared black.
    EXPECT_EQ(HeadlessPresentedPage()[0], 0u);
  }
}

TEST_F(FixedScreens, DeathWaitsUntilHitPointsFallBelowOne) {
  hero.hp = 1;
  // At 1 hit point nothing happens, and the ending row stays blank.
  CheckDeath();
  EXPECT_EQ(ScreenRowText(0, 59), std::string(80, ' '));
  hero.hp = -3;
  HeadlessPushKeys({"x"});
  EXPECT_THROW(CheckDeath(), ProgramEnded);
}

TEST_F(FixedScreens, DeathAndVictoryShowTheirPictures) {
  WritePicture("gfx/dead.bmp", 0x800000);
  WritePicture("gfx/win.bmp", 0xFFD700);
  hero.hp = 0;
  HeadlessPushKeys({"x"});
  EXPECT_THROW(CheckDeath(), ProgramEnded);
  EXPECT_EQ(HeadlessPresentedPage()[0], 0x800000u);
  // Pixel 400 lies in the picture's black right half, so only the left half carries the colour.
  EXPECT_EQ(HeadlessPresentedPage()[400], 0x000000u);
  EXPECT_NE(ScreenRowText(0, 59).find("has perished"), std::string::npos);

  ResetScreen();
  HeadlessResetQuit();
  hero.foundCrown = hero.foundRedOrb = hero.foundBlueOrb = 1;
  hero.foundGreenOrb = hero.foundYellowOrb = hero.foundWhiteOrb = 1;
  HeadlessPushKeys({"x"});
  EXPECT_THROW(CheckVictory(), ProgramEnded);
  EXPECT_EQ(HeadlessPresentedPage()[0], 0xFFD700u);
  // Victory leaves nothing in the message line.
  EXPECT_EQ(MessageLine(0), "");
}

TEST_F(FixedScreens, VictoryNeedsAllSixTreasures) {
  int32_t* flags[] = {&hero.foundCrown,    &hero.foundRedOrb,    &hero.foundBlueOrb,
                      &hero.foundGreenOrb, &hero.foundYellowOrb, &hero.foundWhiteOrb};
  for (int32_t* missing : flags) {
    // Exactly one treasure is missing on each pass.
    for (int32_t* flag : flags) *flag = flag == missing ? 0 : 1;
    ClearMessageLog();
    CheckVictory();  // returns: the game goes on
    EXPECT_EQ(MessageLine(0), "The way is magically barred.");
    EXPECT_EQ(ScreenRowText(0, 46).substr(2, 28), "The way is magically barred.");
  }
  for (int32_t* flag : flags) *flag = 1;
  HeadlessPushKeys({"x"});
  EXPECT_THROW(CheckVictory(), ProgramEnded);
}

TEST_F(FixedScreens, TitleShowsItsPictureAndPassesTheKeyOnWithoutSound) {
  SetSoundOn(false);
  HeadlessPushKeys({"n"});
  // The key is left for the caller rather than swallowed.
  TitleScreen();  // no picture: the black screen
  EXPECT_EQ(HeadlessPresentedPage(), std::vector<uint32_t>(640 * 480, 0));
  EXPECT_EQ(HeadlessKeysLeft(), 1);

  WritePicture("gfx/title.bmp", 0x3050A0);
  TitleScreen();
  EXPECT_EQ(HeadlessPresentedPage()[0], 0x3050A0u);
  // The last pixel lies in the right half, which the picture leaves black.
  EXPECT_EQ(HeadlessPresentedPage()[639 + 479 * 640], 0u);
}

TEST_F(FixedScreens, AnUnreadablePictureLeavesTheScreenAsItWas) {
  std::filesystem::create_directories("gfx");
  // The file starts with "BM" but is not a picture.
  std::ofstream("gfx/title.bmp") << "BM not a picture";
  HeadlessPushKeys({"n"});
  TitleScreen();
  EXPECT_EQ(HeadlessPresentedPage(), std::vector<uint32_t>(640 * 480, 0));
}

}  // namespace
