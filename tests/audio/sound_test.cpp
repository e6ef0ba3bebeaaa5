// Sound effects, music and volume against the headless mixer's record of calls.
#include "audio/sound.h"

#include <string>

#include "audio/sound_fixture.h"
#include "core/records.h"
#include "platform/headless/headless.h"

namespace {

// After the fixture's SoundInit, a working mixer reports sound as both available and on.
TEST_F(SoundTest, InitFollowsTheMixerAndClearsTheEffectTable) {
  EXPECT_TRUE(SoundAvailable());
  EXPECT_TRUE(SoundOn());

  AddSoundFile("coin.wav");
  PlaySoundEffect(19);
  HeadlessFinishSounds();
  HeadlessSetSoundWorks(false);
  // Reinitialising with a failed mixer turns both flags off.
  SoundInit();
  EXPECT_FALSE(SoundAvailable());
  EXPECT_FALSE(SoundOn());

  // A fresh table loads the sample again.
  HeadlessSetSoundWorks(true);
  SoundInit();
  TakeLog();
  PlaySoundEffect(19);
  // The headless mixer keeps counting handles across inits. The first play used 1 and 2, so the
  // reload after SoundInit cleared the table becomes 3 and plays as 4.
  EXPECT_EQ(TakeLog(), (Lines{"sample load sounds/coin.wav -> 3", "sample play 3 -> 4"}));
}

TEST_F(SoundTest, EffectIsLoadedOnceAndNeverOverlapsItself) {
  AddSoundFile("coin.wav");
  PlaySoundEffect(19);
  // Handles show that effect 19 is coin.wav. The first play is still running because nothing
  // finished it.
  PlaySoundEffect(19);  // still sounding: dropped
  EXPECT_EQ(TakeLog(), (Lines{"sample load sounds/coin.wav -> 1", "sample play 1 -> 2"}));

  HeadlessFinishSounds();
  PlaySoundEffect(19);
  // HeadlessFinishSounds ends the channel, so the cached sample 1 plays again on the new channel 3
  // with no reload.
  EXPECT_EQ(TakeLog(), Lines{"sample play 1 -> 3"});
}

TEST_F(SoundTest, DifferentEffectsOverlap) {
  AddSoundFile("arrowhit.wav");
  AddSoundFile("trap.wav");
  PlaySoundEffect(1);
  PlaySoundEffect(24);
  // Two different effects each load and play without waiting on each other.
  EXPECT_EQ(TakeLog(), (Lines{"sample load sounds/arrowhit.wav -> 1", "sample play 1 -> 2",
                              "sample load sounds/trap.wav -> 3", "sample play 3 -> 4"}));
}

TEST_F(SoundTest, EffectsThatCannotPlayAreSkippedSilently) {
  for (const char* name : {"arrowhit.wav", "trap.wav", "coin.wav"}) AddSoundFile(name);
  // The effects shown run from 1 to 24, so 0 and 25 sit just past either end; none of these
  // numbers loads anything.
  for (int n : {0, 25, -1, 1000}) PlaySoundEffect(n);
  PlaySoundEffect(23);  // door.wav is missing
  SetSoundOn(false);
  PlaySoundEffect(19);
  // Sound needs both the player's switch and a working mixer; either one being off skips the
  // effect.
  SetSoundAvailable(false);
  SetSoundOn(true);
  PlaySoundEffect(19);
  EXPECT_TRUE(TakeLog().empty());
}

TEST_F(SoundTest, PlayMusicPicksTheDepthsSongOrTheNamedOne) {
  level.depth = 7;
  AddSoundFile("7.mid");
  AddSoundFile("intofray.mid");
  SetMusicVolume(90);
  TakeLog();
  // An empty name picks sounds/<depth>.mid, here 7.mid. The stored volume is applied before play.
  PlayMusic("");
  EXPECT_EQ(TakeLog(), (Lines{"song load sounds/7.mid -> 1", "song volume 1 90", "song play 1"}));
  EXPECT_EQ(CurrentSong(), 1);
  EXPECT_TRUE(MusicPlaying());

  // The song before is stopped and freed first.
  PlayMusic("intofray.mid");
  EXPECT_EQ(TakeLog(), (Lines{"song stop 1", "song free 1", "song load sounds/intofray.mid -> 2",
                              "song volume 2 90", "song play 2"}));

  // When the new song cannot load, the old one is still stopped and freed, and music reports not
  // playing.
  level.depth = 12;  // sounds/12.mid is missing: the old song still stops
  PlayMusic("");
  EXPECT_EQ(TakeLog(), (Lines{"song stop 2", "song free 2"}));
  EXPECT_FALSE(MusicPlaying());
  StopMusic();  // nothing playing: nothing to stop
  EXPECT_TRUE(TakeLog().empty());
}

TEST_F(SoundTest, SoundSwitchedOffStartsNoSongButStopsTheCurrentOne) {
  level.depth = 3;
  AddSoundFile("3.mid");
  PlayMusic("");
  TakeLog();
  SetSoundOn(false);
  PlayMusic("");
  // With sound switched off, PlayMusic still stops and frees song 1 but loads nothing.
  EXPECT_EQ(TakeLog(), (Lines{"song stop 1", "song free 1"}));
  EXPECT_FALSE(MusicPlaying());
}

TEST_F(SoundTest, VolumeStaysWithinItsRangeAndAppliesToTheCurrentSong) {
  struct Case {
    int start, delta, end;
  };
  level.depth = 5;
  AddSoundFile("5.mid");
  PlayMusic("");
  const std::string song = std::to_string(CurrentSong());
  for (const Case& c : {Case{128, 2, 130}, Case{255, 2, 256}, Case{256, 2, 256}, Case{1, -2, 0},
                        Case{0, -2, 0}, Case{2, -2, 0}}) {
    SetMusicVolume(c.start);
    TakeLog();
    ChangeMusicVolume(c.delta);
    EXPECT_EQ(MusicVolume(), c.end) << c.start << " " << c.delta;
    EXPECT_EQ(TakeLog(), Lines{"song volume " + song + " " + std::to_string(c.end)});
  }
  // Setting it outright is held within the range too.
  for (const Case& c : {Case{0, 300, 256}, Case{0, -5, 0}}) {
    SetMusicVolume(c.delta);
    EXPECT_EQ(MusicVolume(), c.end) << c.delta;
  }

  // With sound off the value still changes, but no song hears of it.
  SetMusicVolume(0);
  TakeLog();
  SetSoundOn(false);
  ChangeMusicVolume(2);
  EXPECT_EQ(MusicVolume(), 2);
  EXPECT_TRUE(TakeLog().empty());
}

TEST_F(SoundTest, ShutDownStopsMusicAndEveryEffectThenCloses) {
  level.depth = 1;
  AddSoundFile("1.mid");
  AddSoundFile("miss.wav");
  PlayMusic("");
  PlaySoundEffect(3);
  TakeLog();
  // Song 1 took handle 1, so miss.wav (effect 3) loaded as sample 2 and played on channel 3.
  // Shutdown stops and frees the song, then stops each channel and frees each sample for every
  // effect, and closes last.
  SoundShutDown();
  Lines expected = {"song stop 1", "song free 1"};
  for (int n = 1; n <= kEffectCount; ++n) {
    // Only effect 3 was used (sample 2 on channel 3); the others pass their zero handles.
    expected.push_back("channel stop " + std::to_string(n == 3 ? 3 : 0));
    expected.push_back("sample free " + std::to_string(n == 3 ? 2 : 0));
  }
  expected.push_back("close");
  EXPECT_EQ(TakeLog(), expected);
  EXPECT_FALSE(MusicPlaying());
}

}  // namespace
