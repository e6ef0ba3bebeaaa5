// The title, death and victory jingles: what they play and what becomes of the key that ends them.
#include "audio/sound.h"
#include "audio/sound_fixture.h"
#include "platform/headless/headless.h"
#include "presentation/screen.h"

namespace {

class JingleTest : public SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    ResetScreen();
    AddSoundFile("thunder.wav");
    AddSoundFile("exorcist.mid");
  }
};

TEST_F(JingleTest, PlaysUntilAKeyThatItConsumes) {
  HeadlessType("n");
  PlayJingleUntilKey("sounds/exorcist.mid", 12);
  EXPECT_EQ(TakeLog(), (Lines{"sample load sounds/thunder.wav -> 1", "sample play 1 -> 2",
                              "song load sounds/exorcist.mid -> 3", "song play 3", "song stop 3",
                              "song free 3"}));
  EXPECT_EQ(HeadlessKeysLeft(), 0);
  // The jingle's song is its own: the game's current song is untouched.
  EXPECT_EQ(CurrentSong(), 0);
  EXPECT_FALSE(MusicPlaying());
}

TEST_F(JingleTest, MissingSongStillWaitsForTheKey) {
  HeadlessType("x");
  PlayJingleUntilKey("sounds/dead.mid", 0);
  EXPECT_TRUE(TakeLog().empty());
  EXPECT_EQ(HeadlessKeysLeft(), 0);
}

TEST_F(JingleTest, WithoutSoundTheKeyStaysForTheNextScreen) {
  // Switched off by the player, then no mixer although the switch is on.
  for (const bool available : {true, false}) {
    SetSoundAvailable(available);
    SetSoundOn(!available);
    HeadlessClearKeys();
    HeadlessType("n");
    PlayJingleUntilKey("sounds/exorcist.mid", 12);
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_EQ(HeadlessKeysLeft(), 1);
  }
}

TEST_F(JingleTest, ClosingTheWindowEndsTheGameInsteadOfWaitingForever) {
  // The headless backend asks to quit once its keys run out, as the window's close button does.
  EXPECT_THROW(PlayJingleUntilKey("sounds/exorcist.mid", 12), ProgramEnded);
}

}  // namespace
