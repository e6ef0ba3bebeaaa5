// Measures a first visit for bench/README.md, in each engine from a fresh profile on the project's
// own server (browser/serve.mjs), with compression on the wire and without: the bytes the server
// sent before the title picture showed, counted on the connection itself, and the time to the title
// beside the time to load a blank page from the same server, each visit in a fresh browser.
// Usage: node first-visit.mjs SITE_FOLDER [ENGINE...] (all three engines by default)
import { spawn } from 'node:child_process';
import { mkdtemp, readdir, rm, symlink, writeFile } from 'node:fs/promises';
import { get } from 'node:http';
import { createServer, connect } from 'node:net';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { engineNames, openEngine } from './engines.mjs';
import { waitForTitle } from './game.mjs';

const [site, ...chosen] = process.argv.slice(2);
const engines = chosen.length ? chosen : engineNames;
const visits = 3;
const server = join(dirname(fileURLToPath(import.meta.url)), '..', '..', 'browser', 'serve.mjs');
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// The project's server on a copy of the site (links to its files) with a blank page beside it;
// compression off as on a host where it is not switched on.
async function startServer(folder, compress) {
  const child = spawn(process.execPath, [server, folder, '0'], {
    stdio: ['ignore', 'pipe', 'inherit'],
    env: { ...process.env, ...(compress ? {} : { MURKHOLLOW_SERVE_UNCOMPRESSED: '1' }) },
  });
  process.on('exit', () => child.kill());
  const url = await new Promise((done) => child.stdout.once('data', (l) => done(String(l).trim())));
  return { port: Number(new URL(url).port), stop: () => child.kill() };
}

// Asks for every file of the page once in each coding, so the server has made its compressed
// answers before the visits, as a host that compresses ahead does.
async function warm(port, folder) {
  for (const name of await readdir(folder)) {
    for (const coding of ['br', 'gzip', 'identity']) {
      await new Promise((done) =>
        get(
          { host: '127.0.0.1', port, path: '/' + name, headers: { 'Accept-Encoding': coding } },
          (answer) => answer.resume().on('end', done),
        ).on('error', done),
      );
    }
  }
}

// A front on the connection itself: every byte the server sends, with the time it passed.
function countingFront(port) {
  const sent = [];
  const front = createServer((client) => {
    const upstream = connect(port, '127.0.0.1');
    client.pipe(upstream);
    upstream.on('data', (chunk) =>
      sent.push([performance.timeOrigin + performance.now(), chunk.length]),
    );
    upstream.pipe(client);
    const end = () => {
      client.destroy();
      upstream.destroy();
    };
    client.on('error', end).on('close', end);
    upstream.on('error', end).on('close', end);
  });
  return new Promise((done) =>
    front.listen(0, '127.0.0.1', () =>
      done({
        url: `http://127.0.0.1:${front.address().port}/`,
        // Bytes sent up to a moment (ms since the epoch), and from now on anew.
        sentBefore: (moment) => sent.filter(([at]) => at <= moment).reduce((n, [, b]) => n + b, 0),
        forget: () => sent.splice(0),
        stop: () => front.close(),
      }),
    ),
  );
}

// One visit in a fresh browser: ms to the page's load (a blank page) or to the title picture, and
// the bytes sent before it.
async function visit(engine, front, path) {
  const session = await openEngine(engine);
  try {
    front.forget();
    await session.goto(new URL(path, front.url).href);
    const shown = path
      ? await session.evaluate(() => ({
          ms: performance.getEntriesByType('navigation')[0].loadEventEnd,
          origin: performance.timeOrigin,
        }))
      : await waitForTitle(session).then(async (stats) => ({
          ms: stats.firstPresent,
          origin: await session.evaluate(() => performance.timeOrigin),
        }));
    return { ms: shown.ms, bytes: front.sentBefore(shown.origin + shown.ms) };
  } finally {
    await session.close();
  }
}

const copy = await mkdtemp(join(tmpdir(), 'murkhollow-first-visit-'));
for (const name of await readdir(site)) await symlink(resolve(site, name), join(copy, name));
await writeFile(join(copy, 'blank.html'), '<!DOCTYPE html><title>blank</title>\n');
try {
  for (const engine of engines) {
    for (const compress of [false, true]) {
      const backend = await startServer(copy, compress);
      await warm(backend.port, copy);
      const front = await countingFront(backend.port);
      try {
        const blank = [];
        const title = [];
        for (let n = 0; n < visits; n++) {
          blank.push(await visit(engine, front, 'blank.html'));
          title.push(await visit(engine, front, ''));
        }
        const blankMs = median(blank.map((one) => one.ms));
        const titleMs = median(title.map((one) => one.ms));
        console.log(
          JSON.stringify({
            engine,
            compressed: compress,
            kilobytesBeforeTitle: title.map((one) => Math.round(one.bytes / 1024)),
            titleMs: title.map((one) => Math.round(one.ms)),
            blankMs: blank.map((one) => Math.round(one.ms)),
            medianRatio: Number((titleMs / blankMs).toFixed(1)),
          }),
        );
      } finally {
        front.stop();
        backend.stop();
      }
    }
  }
} finally {
  await rm(copy, { recursive: true, force: true });
}
process.exit(0);
