// The shipped pictures and sounds: the pack downloaded with progress, unpacked into the game's
// folder, and the list of rendered songs.

murk.files = {
  // Downloads the pack with progress reports and returns it unzipped.
  async download(url) {
    const response = await fetch(url);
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
      murk.page('progress', loaded, total);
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
    }
  },

  // The files are fetched and put in place as soon as the program's script has run (the file
  // system exists from then on), beside the compiling of the code; the program starts once both
  // are done.
  start() {
    murk.files.pack = murk.files.download('files.tar.gz');
    murk.files.songs = fetch('songs.json')
      .then((response) => (response.ok ? response.json() : []))
      .catch((error) => {
        console.warn('Murkhollow plays without music:', error);
        return [];
      });
    // A failed download is reported through ready, not as an unhandled rejection in between.
    murk.files.pack.catch(() => {});
    murk.files.ready = Promise.resolve().then(murk.files.load);
    murk.files.ready.catch(() => {});
  },

  async load() {
    FS.mkdir(murk.home);
    murk.saves.mount();
    await murk.saves.sync(true);
    murk.files.unpack(await murk.files.pack, murk.home);
    FS.chdir(murk.home);
    murk.music.songNames = new Set(await murk.files.songs);
    murk.saves.signature = murk.saves.list();
    murk.stats.filesLoaded = performance.now();
  },
};
