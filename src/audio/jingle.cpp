// The title, death and victory jingles: a song (and an effect) that plays until a key comes.
#include "audio/sound.h"
#include "platform/platform.h"
#include "presentation/screen.h"

void PlayJingleUntilKey(const std::string& file, int effect) {
  int song = 0;
  bool started = false;
  if (SoundEnabled()) {
    if (effect != 0) PlaySoundEffect(effect);
    const std::string path = file.starts_with(kSoundFolder) ? file : SoundFile(file);
    song = PlatformSongLoad(path.c_str());
    started = PlatformSongPlay(song);
    // The key that ends the jingle is consumed. The wait sleeps until it comes (the song plays
    // on by itself), and a closed window ends the game from there.
    WaitKey();
    ReadKey();
  } else {
    // Without sound the key stays queued, so it also reaches whatever screen comes next.
    WaitKey();
  }
  if (started) {
    PlatformSongStop(song);
    PlatformSongFree(song);
  }
}
