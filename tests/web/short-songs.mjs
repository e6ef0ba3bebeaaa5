// A copy of the build whose songs last a few seconds, for the rounds that are not about the music:
// the page decodes a song whole before it plays it, and the real ones, a minute and a half each,
// took a third of the processor time of every round that starts a game, in every engine.
import {
  cpSync,
  mkdirSync,
  mkdtempSync,
  readFileSync,
  readdirSync,
  rmSync,
  writeFileSync,
} from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { gunzipSync } from 'node:zlib';
import { writePage } from './content-id.mjs';

// The title's thunderclap, from the pack the page fetches first: a real Ogg Vorbis file that
// every engine decodes, short enough to cost nothing.
const shortSong = 'sounds/thunder.ogg';

// A file of a tar archive by its name, from the 512-byte headers (name, then size in octal).
function fileInTar(archive, name) {
  const field = (header, start, length) =>
    header
      .subarray(start, start + length)
      .toString('latin1')
      .replace(/\0.*$/s, '');
  for (let at = 0; at + 512 <= archive.length;) {
    const header = archive.subarray(at, at + 512);
    const size = parseInt(field(header, 124, 12).trim(), 8);
    if (!field(header, 0, 100) || Number.isNaN(size)) break;
    if (field(header, 0, 100).replace(/^\.\//, '') === name) {
      return archive.subarray(at + 512, at + 512 + size);
    }
    at += 512 + Math.ceil(size / 512) * 512;
  }
  throw new Error(`${name} is not in the pack`);
}

// Makes the copy of the build in site (once per process) and resolves with its folder, which is
// removed when the process ends. The page is written again as the build writes it, so the offline
// worker's list of files and the content id are the copy's own.
let made = null;
export function shortSongSite(site) {
  if (made) return made;
  const copy = mkdtempSync(join(tmpdir(), 'murkhollow-short-songs-'));
  process.on('exit', () => rmSync(copy, { recursive: true, force: true }));
  const songs = resolve(site, 'sounds');
  cpSync(site, copy, { recursive: true, filter: (file) => resolve(file) !== songs });
  const short = fileInTar(gunzipSync(readFileSync(join(site, 'files.tar.gz'))), shortSong);
  mkdirSync(join(copy, 'sounds'));
  for (const name of readdirSync(songs)) writeFileSync(join(copy, 'sounds', name), short);
  writePage(copy);
  made = copy;
  return copy;
}
