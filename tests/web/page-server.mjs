// The page's own server and content id, without a browser: browser/serve.mjs answers an address it
// cannot read with 400 and goes on serving, and marks immutable only the files asked for with the
// id of the build it serves; browser/build-page.mjs gives the page another id when a script that
// makes the page changes, even with every file the page fetches unchanged.
// Usage: node page-server.mjs SITE_FOLDER
import { execFileSync } from 'node:child_process';
import { appendFileSync, cpSync, mkdtempSync, rmSync } from 'node:fs';
import { request } from 'node:http';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { contentId, copyBuild } from './content-id.mjs';
import { serve } from './site.mjs';
import { tally } from './tally.mjs';

const repository = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const [site] = process.argv.slice(2);
const { checker, finish } = tally('page-server');
const check = checker('node');

// The answer to GET path, sent as it stands (Node's client would not send a lone "%" otherwise
// either): { status, cacheControl }, or { error } when the connection failed.
function get(base, path) {
  return new Promise((resolve) => {
    const sent = request(new URL(base), { path, method: 'GET' }, (answer) => {
      answer.resume();
      answer.on('end', () =>
        resolve({ status: answer.statusCode, cacheControl: answer.headers['cache-control'] }),
      );
    });
    sent.on('error', (error) => resolve({ error: error.code || error.message }));
    sent.setTimeout(5000, () => sent.destroy(new Error('no answer in 5 s')));
    sent.end();
  });
}

async function checkServer() {
  const { url, stop } = await serve(site);
  try {
    const build = contentId(site);
    for (const path of ['/%', '/%E0%A4%A', '/sounds/%zz.ogg']) {
      const answer = await get(url, path);
      check(
        answer.status === 400,
        `GET ${path} is answered 400 (${answer.status || answer.error})`,
      );
    }
    const after = await get(url, '/');
    check(
      after.status === 200,
      `the server still serves the page afterwards (${after.status || after.error})`,
    );
    const own = await get(url, `/murkhollow.js?v=${build}`);
    check(
      own.status === 200 && /immutable/.test(own.cacheControl || ''),
      `the served build's id is kept for good (${own.cacheControl})`,
    );
    for (const id of ['0123456789abcdef', '']) {
      const other = await get(url, `/murkhollow.js?v=${id}`);
      check(
        other.status === 200 && !/immutable|max-age=[1-9]/.test(other.cacheControl || ''),
        `an answer for the id "${id}", not the served build's, is not kept (${other.cacheControl})`,
      );
    }
    const page = await get(url, '/');
    check(
      page.cacheControl === 'no-cache',
      `the page itself is asked for afresh (${page.cacheControl})`,
    );
  } finally {
    await stop();
  }
}

// The id of a copy of the build, rebuilt by the page's scripts from a folder of their own, with
// one script changed where changed names it (a comment added: the files it writes stay the same).
function idWithScripts(copy, changed) {
  const scripts = mkdtempSync(join(tmpdir(), 'murkhollow-page-scripts-'));
  try {
    cpSync(join(repository, 'browser'), scripts, { recursive: true });
    if (changed)
      appendFileSync(join(scripts, changed), '\n// A change that writes the same files.\n');
    execFileSync(process.execPath, [
      join(scripts, 'build-page.mjs'),
      join(repository, 'README.md'),
      scripts,
      copy,
    ]);
    return contentId(copy);
  } finally {
    rmSync(scripts, { recursive: true, force: true });
  }
}

async function checkContentIdOfScripts() {
  const copy = await copyBuild(site);
  try {
    const before = idWithScripts(copy, '');
    check(idWithScripts(copy, '') === before, `the same scripts give the same id (${before})`);
    for (const script of ['build-page.mjs', 'app-icons.mjs']) {
      const after = idWithScripts(copy, script);
      check(after !== before, `a change to ${script} gives the page a new id (${after})`);
    }
  } finally {
    // The songs are a link to the build's own: only the link goes.
    rmSync(copy, { recursive: true, force: true });
  }
}

await checkServer();
await checkContentIdOfScripts();
finish();
