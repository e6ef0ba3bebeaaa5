// Reading keys: polling, waiting, flushing, line input with echo, and the end when input stops.
#include <algorithm>
#include <vector>

#include "platform/headless/headless.h"
#include "presentation/screen.h"
#include "support/screen_fixture.h"

namespace {

using Keyboard = ScreenTest;

// With quitting on an empty script turned off, ReadKey returns "" when no key is left instead of
// ending the game.
TEST_F(Keyboard, ReadKeyReturnsQueuedKeysInOrderAndEmptyWhenNone) {
  HeadlessSetQuitWhenKeysRunOut(false);
  HeadlessPushKeys({"a", "\xffH", "\x1b"});
  EXPECT_EQ(ReadKey(), "a");
  EXPECT_EQ(ReadKey(), "\xffH");
  EXPECT_EQ(ReadKey(), "\x1b");
  EXPECT_EQ(ReadKey(), "");
}

TEST_F(Keyboard, WaitKeyLeavesTheKeyQueuedAndFlushKeysDropsEverything) {
  HeadlessPushKeys({"x", "y"});
  // WaitKey returns once a key is there without taking it, so both keys still count.
  WaitKey();
  EXPECT_EQ(HeadlessKeysLeft(), 2);
  EXPECT_EQ(ReadKey(), "x");
  FlushKeys();
  EXPECT_EQ(HeadlessKeysLeft(), 0);
}

TEST_F(Keyboard, EveryWayOfReadingEndsTheGameWhenInputStops) {
  // The headless script running out stands for the player closing the window.
  const std::vector<void (*)()> readers = {[] { ReadKey(); }, [] { WaitKey(); },
                                           [] { ReadLine("Name", true); }};
  for (auto read : readers) {
    // Quit and keys are reset before each reader, so the quit a previous reader triggered does not
    // carry over.
    HeadlessResetQuit();
    HeadlessClearKeys();
    try {
      read();
      // Reached only when the reader returned instead of throwing ProgramEnded.
      ADD_FAILURE() << "input without keys returned";
    } catch (const ProgramEnded& end) {
      EXPECT_EQ(end.status, 0);
    }
  }
}

TEST_F(Keyboard, PausesLastTheirWholeTimeAndLeaveKeysQueued) {
  HeadlessPushKeys({"a", "b"});
  const int64_t before = HeadlessPausedMs();
  // Each pause adds its full 10 ms to the headless clock, 3 × 10 = 30, and none takes a key.
  for (int step = 0; step < 3; ++step) Pause(10);
  EXPECT_EQ(HeadlessPausedMs() - before, 30);
  EXPECT_EQ(HeadlessKeysLeft(), 2);
}

TEST_F(Keyboard, WaitingShowsTheVisiblePageOnlyWhenItChanged) {
  HeadlessSetQuitWhenKeysRunOut(false);
  PrintText("Ready", false);
  const int before = HeadlessPresentCount();
  // The first read after printing presents once, and shows page 0.
  ReadKey();
  EXPECT_EQ(HeadlessPresentCount(), before + 1);
  EXPECT_TRUE(
      std::equal(HeadlessPresentedPage().begin(), HeadlessPresentedPage().end(), PagePixels(0)));
  ReadKey();
  Pause(10);
  HeadlessPushKeys({"k"});
  WaitKey();
  // The second ReadKey, the pause and WaitKey found nothing new drawn, so none of them presented.
  // Printing "!" makes the next pause present again.
  EXPECT_EQ(HeadlessPresentCount(), before + 1);
  PrintText("!", false);
  Pause(10);
  EXPECT_EQ(HeadlessPresentCount(), before + 2);
}

TEST_F(Keyboard, ReadLineEchoesEditsAndReturnsTheCleanedText) {
  struct Case {
    const char* prompt;
    bool question;
    std::vector<std::string> keys;
    const char* result;
    const char* shown;  // the start of the row afterwards
  };
  // A question adds "? " after the prompt, while other prompts are shown as given. Leading blanks
  // and everything from a comma on are left out of the result but stay in the echo. Backspace on
  // empty text does nothing, and the "\xff" keys and Escape type nothing.
  const Case cases[] = {
      {"Name", true, {"B", "o", "b", "\r"}, "Bob", "Name? Bob "},
      {"Name", false, {" ", " ", "A", "l", "\r"}, "Al", "Name  Al "},
      {"", false, {"1", "2", ",", "3", "\r"}, "12", "12,3 "},
      {"> ", false, {"A", "b", "\b", "c", "\r"}, "Ac", "> Ac "},
      {"> ", false, {"\b", "\b", "x", "\r"}, "x", "> x "},
      {"", false, {"\xffH", "\x1b", "q", "\xffK", "\r"}, "q", "q "},
      {"", false, {" ", ",", "z", "\r"}, "", " ,z "},
  };
  for (const Case& c : cases) {
    ResetScreen();
    HeadlessResetQuit();
    HeadlessClearKeys();
    HeadlessPushKeys(c.keys);
    MoveCursor(10, 1);
    EXPECT_EQ(ReadLine(c.prompt, c.question), c.result) << c.prompt;
    const std::string shown = c.shown;
    EXPECT_EQ(ScreenRowText(0, 10).substr(0, shown.size()), shown) << c.prompt;
    // After Enter the cursor goes to column 1 of the next row.
    EXPECT_EQ(CursorRow(), 11);
    EXPECT_EQ(CursorColumn(), 1);
  }
}

TEST_F(Keyboard, ReadLineBackspaceErasesAcrossTheRowEnd) {
  HeadlessPushKeys({"a", "b", "c", "\b", "\b", "\r"});
  // Starting at column 79, "a" lands at 79, "b" at 80 and "c" wraps to row 21, column 1. The two
  // backspaces erase "c" and then "b" back across the row end.
  MoveCursor(20, 79);
  EXPECT_EQ(ReadLine("", false), "a");
  EXPECT_EQ(ScreenCharAt(0, 20, 79), 'a');
  EXPECT_EQ(ScreenCharAt(0, 20, 80), ' ');
  EXPECT_EQ(ScreenCharAt(0, 21, 1), ' ');
}

}  // namespace
