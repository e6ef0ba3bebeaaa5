// The message log and its box, and double-line frames.
#include <string>

#include "core/records.h"
#include "presentation/messages.h"
#include "support/screen_fixture.h"

namespace {

class MessageLog : public ScreenTest {
 protected:
  // The log is cleared so lines from earlier tests do not show in this one's box.
  void SetUp() override {
    ScreenTest::SetUp();
    ClearMessageLog();
  }
  // The text of a log line as shown in the box: row 46 is the newest line.
  static std::string Shown(int line) {
    // Rows are one-based while MessageLine is zero-based, so Shown(1) is MessageLine(0). Offset 2
    // skips the blank and the frame's left side, leaving the 55 columns inside it.
    return TrimBlanks(ScreenRowText(0, 45 + line).substr(2, 55));
  }
};

TEST_F(MessageLog, TheBoxFramesRows45To56AndColumns2To58) {
  // Even an empty message draws the box: ten blank inner rows, 46 to 55, between frame rows 45 and
  // 56, in yellow on black.
  ShowMessage("");
  const std::string across(55, '\xCD');
  EXPECT_EQ(ScreenRowText(0, 45).substr(0, 59), " \xC9" + across + "\xBB ");
  for (int row = 46; row <= 55; ++row) {
    EXPECT_EQ(ScreenRowText(0, row).substr(0, 59), " \xBA" + std::string(55, ' ') + "\xBA ");
  }
  EXPECT_EQ(ScreenRowText(0, 56).substr(0, 59), " \xC8" + across + "\xBC ");
  EXPECT_EQ(ScreenCharAt(0, 57, 2), ' ');
  EXPECT_EQ(ScreenForegroundAt(0, 45, 2), 0xFFFF00u);
  EXPECT_EQ(ScreenBackgroundAt(0, 45, 2), 0x000000u);
}

TEST_F(MessageLog, DrawBoxBlanksWhatItEncloses) {
  for (int row = 1; row <= 10; ++row) {
    MoveCursor(row, 1);
    PrintText(std::string(80, '#'), false);
  }
  DrawBox(0x00FF00, 2, 2, 6, 4);
  // The frame covers rows 2 to 5 and columns 2 to 9, its inside is blanked, and the "#" outside
  // stays.
  EXPECT_EQ(ScreenRowText(0, 2).substr(0, 11), "#\xC9\xCD\xCD\xCD\xCD\xCD\xCD\xBB##");
  EXPECT_EQ(ScreenRowText(0, 3).substr(0, 11), "#\xBA      \xBA##");
  EXPECT_EQ(ScreenRowText(0, 5).substr(0, 11), "#\xC8\xCD\xCD\xCD\xCD\xCD\xCD\xBC##");
  // The box's colour stays set afterwards, on a black background.
  EXPECT_EQ(ForegroundColour(), 0x00FF00u);
  EXPECT_EQ(BackgroundColour(), 0x000000u);
}

TEST_F(MessageLog, NewestLineIsYellowAndOlderLinesWhite) {
  // Leading and trailing blanks are trimmed before the line is stored.
  ShowMessage("  You hit the Orc.  ");
  ShowMessage("The Orc dies.");
  EXPECT_EQ(MessageLine(0), "The Orc dies.");
  EXPECT_EQ(MessageLine(1), "You hit the Orc.");
  EXPECT_EQ(ScreenRowText(0, 46).substr(2, 14), "The Orc dies. ");
  EXPECT_EQ(ScreenRowText(0, 47).substr(2, 17), "You hit the Orc. ");
  EXPECT_EQ(ScreenForegroundAt(0, 46, 3), 0xFFFF00u);
  EXPECT_EQ(ScreenForegroundAt(0, 47, 3), 0xFFFFFFu);
}

TEST_F(MessageLog, BlankMessagesAddNothingButRedrawTheBox) {
  ShowMessage("Stairs up");
  ClearScreen();
  // A message that is blank after trimming adds no line but still redraws the box wiped by
  // ClearScreen.
  ShowMessage("     ");
  ShowMessage("");
  EXPECT_EQ(MessageLine(0), "Stairs up");
  EXPECT_EQ(MessageLine(1), "");
  EXPECT_EQ(Shown(1), "Stairs up");
  EXPECT_EQ(ScreenCharAt(0, 45, 2), '\xC9');
}

TEST_F(MessageLog, LongMessagesAreCutTo53AndTheNewestLineIsNotRepeated) {
  const std::string sixty = std::string(50, 'a') + "bcdefghijk";
  ShowMessage(sixty);
  EXPECT_EQ(MessageLine(0), sixty.substr(0, 53));
  // Once cut to 53, the message equals the newest line and is not added.
  ShowMessage(sixty);  // cut, it equals line 1
  EXPECT_EQ(MessageLine(1), "");
  EXPECT_EQ(Shown(1), sixty.substr(0, 53));

  ShowMessage("Door locked.");
  ShowMessage("Door locked.");
  ShowMessage("door locked.");  // the comparison is exact
  ShowMessage("You hit.");
  // Only the newest line is compared, so after "You hit." the same message is added again.
  ShowMessage("Door locked.");
  EXPECT_EQ(MessageLine(0), "Door locked.");
  EXPECT_EQ(MessageLine(1), "You hit.");
  EXPECT_EQ(MessageLine(2), "door locked.");
  EXPECT_EQ(MessageLine(3), "Door locked.");
  EXPECT_EQ(MessageLine(4), sixty.substr(0, 53));
}

TEST_F(MessageLog, TheLogKeepsTenLines) {
  // Eleven messages into ten lines: "Message 1" is dropped, and the oldest kept line,
  // MessageLine(9), is "Message 2".
  for (int i = 1; i <= 11; ++i) ShowMessage("Message " + std::to_string(i));
  EXPECT_EQ(MessageLine(0), "Message 11");
  EXPECT_EQ(MessageLine(9), "Message 2");
  for (int line = 1; line <= 10; ++line) {
    EXPECT_EQ(Shown(line), "Message " + std::to_string(12 - line));
  }
}

}  // namespace
