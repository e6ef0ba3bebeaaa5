// The shipped pictures and sounds: the title's pack downloaded with progress before the game
// starts, the rest while the title is shown, both unpacked into the game's folder, and the list of
// rendered songs.

murk.files = {
  // Whether the rest of the pictures and effects is in place: until then the game holds the keys
  // typed on the title, since the title is all it can show.
  complete: false,
  rest: null,

  // The first request for a file: the one the page made as it opened (Module.murkFetched), so the
  // downloads start before the page's scripts have run, else a fresh one.
  fetchEarly(url) {
    const early = Module['murkFetched'] && Module['murkFetched'][url];
    if (!early) return fetch(murk.versioned(url));
    delete Module['murkFetched'][url];
    return early;
  },

  // Downloads a pack, with progress reports when asked, and returns it unzipped.
  async download(url, request, progress) {
    const response = await request(url);
    if (!response.ok) throw new Error('could not download ' + url + ' (' + response.status + ')');
    const total = Number(response.headers.get('Content-Length')) || 0;
    const reader = response.body.getReader();
    const chunks = [];
    let loaded = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      chunks.push(value);
      loaded += value.length;
      if (progress) murk.page('progress', loaded, total);
    }
    const unzipped = new Blob(chunks).stream().pipeThrough(new DecompressionStream('gzip'));
    return new Uint8Array(await new Response(unzipped).arrayBuffer());
  },

  // Writes every regular file of a tar archive under folder.
  unpack(tar, folder) {
    const text = (start, length) => {
      let end = start;
      while (end < start + length && tar[end] !== 0) end++;
      return String.fromCharCode(...tar.subarray(start, end));
    };
    for (let at = 0; at + 512 <= tar.length && tar[at] !== 0;) {
      const prefix = text(at + 345, 155);
      const name = (prefix ? prefix + '/' : '') + text(at, 100);
      const size = parseInt(text(at + 124, 12).trim() || '0', 8);
      const type = String.fromCharCode(tar[at + 156] || 48);
      const data = tar.subarray(at + 512, at + 512 + size);
      at += 512 + Math.ceil(size / 512) * 512;
      if (type !== '0' || name.includes('..')) continue;
      const path = folder + '/' + name.replace(/^\.\//, '');
      FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
      FS.writeFile(path, data);
      // The game names its effects as the desktop's WAV files; the page's are Ogg Vorbis, which
      // the browser decodes whatever the name.
      const effect = /^(.*\/sounds\/[^/]+)\.ogg$/.exec(path);
      if (effect) FS.symlink(path, effect[1] + '.wav');
    }
  },

  // Starts the downloads at once, beside the compiling of the code. A pack download that fails is
  // tried once more before the page gives up: a dropped connection should not cost a reload.
  start() {
    if (typeof DecompressionStream === 'undefined') {
      murk.files.pack = Promise.reject(
        new Error(
          "this browser cannot unpack the game's pictures and sounds (it has no " +
            'DecompressionStream); a current Firefox, Chrome, Edge or Safari can',
        ),
      );
    } else {
      murk.files.pack = murk.files
        .download('files.tar.gz', murk.files.fetchEarly, true)
        .catch(() => murk.files.download('files.tar.gz', murk.files.fetch, true));
      // A recording watched from its start needs every file before its first key.
      if (murk.replay.source) murk.files.fetchRest();
    }
    murk.files.songs = fetch(murk.versioned('songs.json'))
      .then((response) => (response.ok ? response.json() : []))
      .catch((error) => {
        console.warn('Murkhollow plays without music:', error);
        return [];
      });
  },

  fetch: (url) => fetch(murk.versioned(url)),

  // The program compiles from the page's early request for it, as it arrives where the browser
  // can (the server must call it application/wasm), else once it has arrived.
  compileEarly() {
    if (!Module['murkFetched'] || !Module['murkFetched']['murkhollow.wasm']) return;
    Module['instantiateWasm'] = (imports, receive) => {
      murk.files
        .fetchEarly('murkhollow.wasm')
        .then(async (response) => {
          if (!response.ok) throw new Error('its program answered ' + response.status);
          const type = response.headers.get('Content-Type') || '';
          if (WebAssembly.instantiateStreaming && type.startsWith('application/wasm')) {
            return WebAssembly.instantiateStreaming(response, imports);
          }
          return WebAssembly.instantiate(await response.arrayBuffer(), imports);
        })
        .then(
          (result) => receive(result.instance, result.module),
          (error) => abort(murk.reason(error)),
        );
      return {};
    };
  },

  // Fetches the rest of the pictures and effects, once, tried twice like the title's pack.
  fetchRest() {
    if (!murk.files.rest) {
      murk.files.rest = murk.files
        .download('rest.tar.gz', murk.files.fetch, false)
        .catch(() => murk.files.download('rest.tar.gz', murk.files.fetch, false));
    }
    return murk.files.rest;
  },

  // Puts the title's files in the game's folder (the runtime's memory exists by now), and names
  // each song's MIDI file, which the game checks for before it asks for the song: the page plays
  // the song's rendering, fetched by its name.
  place(pack, songs) {
    // A proxy or a network's sign-in page may answer with other JSON than the build's list.
    if (!Array.isArray(songs) || !songs.every((name) => typeof name === 'string')) {
      throw new Error("the list of the game's songs (songs.json) came as something else");
    }
    FS.mkdirTree(murk.home + '/sounds');
    murk.files.unpack(pack, murk.home);
    for (const song of songs) FS.writeFile(murk.home + '/sounds/' + song + '.mid', '');
    murk.music.songNames = new Set(songs);
  },

  // A page that watches a recording has the rest before the game starts.
  placeWhole(rest) {
    murk.files.unpack(rest, murk.home);
    murk.files.complete = true;
  },

  // Once the title is shown, the rest arrives; keys typed meanwhile reach the game only then. A
  // rest that cannot be had stops the page with its reason, never a screen without its pictures.
  placeRest() {
    murk.files.fetchRest().then(
      (rest) => {
        if (murk.files.complete) return;
        murk.files.placeWhole(rest);
        murk.stats.restLoaded = performance.now();
        if (_WebReleaseHeldKeys()) murk.input.keyQueued(performance.now());
      },
      (error) => murk.page('failed', murk.reason(error)),
    );
  },
};
