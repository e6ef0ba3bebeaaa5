// The browser's mixer: every call handed to the Web Audio halves in sound.js and music.js.
#include <emscripten.h>

#include <vector>

#include "platform/platform.h"
#include "platform/web/files.h"

namespace {

// The JavaScript side hands back small integer handles. The Platform calls below pass only
// positive ones on, so a handle of 0 (what PlatformSampleLoad gives for an empty or unread file)
// never reaches JavaScript.
EM_JS(int, WebSoundInit, (), { return murk.audio.init() ? 1 : 0; });
EM_JS(void, WebSoundClose, (), { murk.audio.close(); });
// HEAPU8.slice copies the bytes out of the wasm heap, so the vector in PlatformSampleLoad may be
// freed as soon as this returns.
EM_JS(int, WebSampleLoad, (const uint8_t* bytes, int size),
      { return murk.audio.sampleLoad(HEAPU8.slice(bytes, bytes + size)); });
EM_JS(int, WebSamplePlay, (int sample), { return murk.audio.samplePlay(sample); });
EM_JS(int, WebChannelPlaying, (int channel),
      { return murk.audio.channelPlaying(channel) ? 1 : 0; });
EM_JS(void, WebChannelStop, (int channel), { murk.audio.channelStop(channel); });
EM_JS(void, WebSampleFree, (int sample), { murk.audio.sampleFree(sample); });
// Songs are loaded by path on the JavaScript side, while samples are read into memory here first.
EM_JS(int, WebSongLoad, (const char* path), { return murk.music.load(UTF8ToString(path)); });
EM_JS(int, WebSongPlay, (int song), { return murk.music.play(song) ? 1 : 0; });
EM_JS(void, WebSongStop, (int song), { murk.music.stop(song); });
EM_JS(void, WebSongFree, (int song), { murk.music.free(song); });
EM_JS(void, WebSongVolume, (int song, int volume), { murk.music.volume(song, volume); });

}  // namespace

bool PlatformSoundInit() { return WebSoundInit() != 0; }
void PlatformSoundClose() { WebSoundClose(); }

int PlatformSampleLoad(const char* path) {
  const std::vector<uint8_t> bytes = ReadWholeFile(path);
  // An empty or unreadable file gives sample 0, which every later sample call ignores.
  if (bytes.empty()) return 0;
  return WebSampleLoad(bytes.data(), static_cast<int>(bytes.size()));
}

// Sample 0 plays nothing and returns channel 0, which PlatformChannelPlaying reports as silent and
// PlatformChannelStop skips.
int PlatformSamplePlay(int sample) { return sample > 0 ? WebSamplePlay(sample) : 0; }
bool PlatformChannelPlaying(int channel) { return channel > 0 && WebChannelPlaying(channel) != 0; }
void PlatformChannelStop(int channel) {
  if (channel > 0) WebChannelStop(channel);
}
void PlatformSampleFree(int sample) {
  if (sample > 0) WebSampleFree(sample);
}
int PlatformSongLoad(const char* path) { return WebSongLoad(path); }
// A non-positive song fails without calling JavaScript, so a failed load simply reports that it
// did not play.
bool PlatformSongPlay(int song) { return song > 0 && WebSongPlay(song) != 0; }
void PlatformSongStop(int song) {
  if (song > 0) WebSongStop(song);
}
void PlatformSongFree(int song) {
  if (song > 0) WebSongFree(song);
}
void PlatformSongVolume(int song, int volume) {
  if (song > 0) WebSongVolume(song, volume);
}
