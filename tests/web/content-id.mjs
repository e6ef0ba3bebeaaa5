// The build's content id through a rebuild: a copy of the build is served and played to the title,
// then changed as a rebuild would change it; after a reload every file the page fetched must carry
// the new id and none the old, however the browser cached them the first time.
import { execFileSync } from 'node:child_process';
import { appendFileSync, cpSync, readFileSync, symlinkSync } from 'node:fs';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { visit, waitForTitle } from './game.mjs';
import { serve } from './site.mjs';

const repository = join(dirname(fileURLToPath(import.meta.url)), '..', '..');

export const contentId = (folder) =>
  /main\.js\?v=(\w+)/.exec(readFileSync(join(folder, 'index.html'), 'utf8'))[1];

// A copy of the build to change; the songs (31 MB) are linked, not copied: a rebuild only reads
// them.
export async function copyBuild(site) {
  const copy = await mkdtemp(join(tmpdir(), 'murkhollow-rebuilt-'));
  const songs = resolve(site, 'sounds');
  cpSync(site, copy, { recursive: true, filter: (file) => resolve(file) !== songs });
  symlinkSync(songs, join(copy, 'sounds'));
  return copy;
}

// The page of a build folder written again as the build writes it: its offline worker's list of
// files and its content id follow what the folder now holds.
export function writePage(folder) {
  execFileSync(process.execPath, [
    join(repository, 'browser', 'build-page.mjs'),
    join(repository, 'README.md'),
    join(repository, 'browser'),
    folder,
  ]);
}

// A change to one file of the build, then the page written again as a rebuild would.
export function rebuild(copy) {
  appendFileSync(join(copy, 'songs.json'), '\n');
  writePage(copy);
}

// The page's fetches of its own host, as resource timing lists them.
export const fetchedFiles = () =>
  performance
    .getEntriesByType('resource')
    .map((entry) => new URL(entry.name))
    .filter((url) => url.host === location.host)
    .map((url) => url.pathname.slice(1) + url.search);

// Runs in the session, on a server of its own for the copy (a fresh origin).
export async function checkContentId(session, site, check) {
  const copy = await copyBuild(site);
  const server = await serve(copy);
  try {
    const oldId = contentId(copy);
    await visit(session, server.url);
    await waitForTitle(session);
    // A change to any file of the build gives another id.
    rebuild(copy);
    const newId = contentId(copy);
    check(newId !== oldId, 'a rebuild with one file changed gives another content id');
    await session.reload();
    await waitForTitle(session);
    const files = await session.evaluate(fetchedFiles);
    // The offline worker keeps one address from build to build: that is how the browser knows a
    // new build's worker replaces the old one.
    const stale = files.filter(
      (file) => !file.endsWith('?v=' + newId) && file !== 'offline-worker.js',
    );
    check(
      files.length > 0 && !stale.length,
      `after the rebuild, all ${files.length} files fetched carry the new id` +
        (stale.length ? ': not ' + stale.join(', ') : ''),
    );
  } finally {
    // Left before its server stops, which would cut the page's downloads short.
    await visit(session, 'about:blank').catch(() => {});
    await server.stop();
    await rm(copy, { recursive: true, force: true });
  }
}
