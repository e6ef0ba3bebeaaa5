// Music through Web Audio: the songs rendered at build time, each fetched when the game first
// asks for it and looped until stopped.

murk.music = {
  songNames: new Set(),
  songs: [null], // handle -> { bytes, decoded, volume }
  playing: 0,
  source: null,
  gain: null,

  load(path) {
    const match = /^(.*\/)?([^/]+)\.mid$/.exec(path);
    murk.stats.song = match ? match[2] : '';
    if (!murk.audio.open || !match || !murk.music.songNames.has(match[2])) return 0;
    const url = (match[1] || '') + match[2] + '.ogg';
    const song = { bytes: null, decoded: null, volume: 256 };
    song.fetched = fetch(murk.versioned(url))
      .then((response) => (response.ok ? response.arrayBuffer() : null))
      .then((bytes) => (song.bytes = bytes && new Uint8Array(bytes)))
      .catch(() => null);
    murk.music.songs.push(song);
    return murk.music.songs.length - 1;
  },

  play(handle) {
    if (!murk.music.songs[handle]) return false;
    murk.music.stop(murk.music.playing);
    murk.music.playing = handle;
    murk.music.start();
    return true;
  },

  // Starts the playing song once the sound may start and the song has arrived.
  async start() {
    const handle = murk.music.playing;
    const song = murk.music.songs[handle];
    const context = murk.audio.context;
    if (!song || !context) return;
    await song.fetched;
    const buffer = song.bytes && (await murk.audio.decode(song));
    if (!buffer || murk.music.playing !== handle || murk.music.source) return;
    murk.audio.wakeUp();
    // The file is exactly one pass of the song, so looping the whole buffer is seamless.
    const gain = context.createGain();
    gain.gain.value = song.volume / 256;
    gain.connect(context.destination);
    const source = context.createBufferSource();
    source.buffer = buffer;
    source.loop = true;
    source.connect(gain);
    source.start();
    murk.music.source = source;
    murk.music.gain = gain;
  },

  stop(handle) {
    if (!handle || handle !== murk.music.playing) return;
    if (murk.music.source) {
      murk.music.source.stop();
      murk.music.gain.disconnect();
    }
    murk.music.source = null;
    murk.music.gain = null;
    murk.music.playing = 0;
    if (murk.audio.context) murk.audio.settle();
  },

  free(handle) {
    murk.music.stop(handle);
    if (handle < murk.music.songs.length) murk.music.songs[handle] = null;
  },

  volume(handle, volume) {
    const song = murk.music.songs[handle];
    if (!song) return;
    song.volume = Math.max(0, Math.min(256, volume));
    if (handle === murk.music.playing && murk.music.gain) {
      murk.music.gain.gain.value = song.volume / 256;
    }
  },
};
