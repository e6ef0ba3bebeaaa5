// Sound effects through Web Audio, and the audio context the music shares. Browsers allow sound
// only after a gesture, so the context is made on the page's start gesture or the first key;
// until then effects are not heard and a song waits. A hidden tab is silent.

murk.audio = {
  context: null,
  open: false,
  samples: [null], // handle -> { bytes, decoded }
  channels: new Map(), // handle -> { source } while playing
  nextChannel: 1,
  settleTimer: 0,

  init() {
    murk.audio.open = typeof AudioContext !== 'undefined';
    return murk.audio.open;
  },

  // Also called by the page's start gesture, before the game has opened its sound.
  unlock() {
    if (murk.audio.context || typeof AudioContext === 'undefined') return;
    // Larger audio buffers wake the sound thread less often: a turn-based game needs no
    // instrument-grade latency, and the tab stays cheap while the music plays.
    try {
      murk.audio.context = new AudioContext({ latencyHint: 'playback' });
    } catch (error) {
      throw new Error('its sound could not be started (' + murk.reason(error) + ')');
    }
    murk.music.start();
    murk.audio.settle();
  },

  // A running context renders silence on a thread of its own; with nothing to play it is
  // suspended, so a quiet game costs the tab nothing, and woken for the next sound.
  wakeUp() {
    clearTimeout(murk.audio.settleTimer);
    if (document.hidden) return;
    if (murk.audio.context.state === 'suspended') murk.audio.context.resume();
  },

  // The music and effects pause while the tab is hidden and go on where they were when it shows.
  followVisibility() {
    const context = murk.audio.context;
    if (!context) return;
    if (document.hidden) {
      clearTimeout(murk.audio.settleTimer);
      if (context.state === 'running') context.suspend();
    } else {
      murk.audio.wakeUp();
      murk.audio.settle();
    }
  },

  settle() {
    clearTimeout(murk.audio.settleTimer);
    murk.audio.settleTimer = setTimeout(() => {
      const quiet = murk.audio.channels.size === 0 && !murk.music.playing;
      if (quiet && murk.audio.context.state === 'running') murk.audio.context.suspend();
    }, 1000);
  },

  close() {
    for (const channel of murk.audio.channels.keys()) murk.audio.channelStop(channel);
    murk.music.stop(murk.music.playing);
    murk.audio.samples = [null];
    murk.music.songs = [null];
    murk.audio.open = false;
  },

  // Decodes once; a file the browser cannot decode stays silent.
  decode(entry) {
    if (!entry.decoded) {
      entry.decoded = murk.audio.context
        .decodeAudioData(entry.bytes.buffer.slice(0))
        .catch((error) => {
          console.warn('Murkhollow cannot play a sound:', error);
          return null;
        });
    }
    return entry.decoded;
  },

  sampleLoad(bytes) {
    if (!murk.audio.open) return 0;
    murk.audio.samples.push({ bytes, decoded: null });
    return murk.audio.samples.length - 1;
  },

  samplePlay(handle) {
    const sample = murk.audio.samples[handle];
    const context = murk.audio.context;
    if (!sample || !context) return 0;
    murk.audio.wakeUp();
    const channel = murk.audio.nextChannel++;
    const playing = { source: null, sample: handle };
    murk.audio.channels.set(channel, playing);
    murk.audio.decode(sample).then((buffer) => {
      if (murk.audio.channels.get(channel) !== playing) return;
      if (!buffer) {
        murk.audio.channels.delete(channel);
        murk.audio.settle();
        return;
      }
      playing.source = context.createBufferSource();
      playing.source.buffer = buffer;
      playing.source.connect(context.destination);
      playing.source.onended = () => {
        if (murk.audio.channels.get(channel) === playing) murk.audio.channels.delete(channel);
        murk.audio.settle();
      };
      playing.source.start();
      murk.stats.soundsStarted++;
    });
    return channel;
  },

  channelPlaying(channel) {
    return murk.audio.channels.has(channel);
  },

  channelStop(channel) {
    const playing = murk.audio.channels.get(channel);
    if (!playing) return;
    murk.audio.channels.delete(channel);
    if (playing.source) playing.source.stop();
    murk.audio.settle();
  },

  sampleFree(handle) {
    murk.audio.channels.forEach((playing, channel) => {
      if (playing.sample === handle) murk.audio.channelStop(channel);
    });
    if (handle < murk.audio.samples.length) murk.audio.samples[handle] = null;
  },
};

document.addEventListener('visibilitychange', murk.audio.followVisibility);
