// The shipped pictures and sounds: the pack downloaded with progress, unpacked into the game's
// folder, and the list of rendered songs.

murk.files = {
  // Downloads the pack with progress reports and returns it unzipped.
  async download(url) {
    const response = await fetch(murk.versioned(url));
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
        .download('files.tar.gz')
        .catch(() => murk.files.download('files.tar.gz'));
    }
    murk.files.songs = fetch(murk.versioned('songs.json'))
      .then((response) => (response.ok ? response.json() : []))
      .catch((error) => {
        console.warn('Murkhollow plays without music:', error);
        return [];
      });
  },

  // Puts the shipped files in the game's folder; the runtime's memory exists by now.
  place(pack, songs) {
    // A proxy or a network's sign-in page may answer with other JSON than the build's list.
    if (!Array.isArray(songs) || !songs.every((name) => typeof name === 'string')) {
      throw new Error("the list of the game's songs (songs.json) came as something else");
    }
    FS.mkdirTree(murk.home);
    murk.files.unpack(pack, murk.home);
    murk.music.songNames = new Set(songs);
  },
};
