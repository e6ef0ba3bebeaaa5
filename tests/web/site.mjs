// The page under test, served from its build folder on 127.0.0.1 by the page's own server, and, for
// the storage failure cases, a front to it that plants each case's fault before the page runs.
import { spawn } from 'node:child_process';
import { createServer, get } from 'node:http';
import { connect, createServer as createNetServer } from 'node:net';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { endedWithTest } from './children.mjs';

const repository = join(dirname(fileURLToPath(import.meta.url)), '..', '..');

// Serves the folder on a free port (or on port, to come back where a stopped server was); resolves
// with the server's address, origin() and a way to stop it. origin() serves the same site on another
// free port and resolves with its address: another origin, so the browser keeps its storage, locks,
// offline worker and cache apart from every other origin's, as a new profile would, without a new
// browser.
// With cases ({ name: { script, missing, replaced, held } }), the page of each case is served under
// /name/ by a front that proxies to the page's own server: its index.html gets the case's script
// as the first element of <head> (WebKit's WebDriver cannot add a script before the page's own),
// the files named in missing answer 404, those in replaced (name: text) answer that text, those
// named in held wait until release(name), and requests(page, file) counts the requests for file
// made under the case page's address (its origin and its case).
export async function serve(folder, { cases, port = 0 } = {}) {
  const site = port ? await servePage(folder, port) : await afresh(() => servePage(folder, 0));
  return cases ? serveCases(site, cases) : withOrigins(site);
}

// Every port this process has served: a stage's browsers (stage.mjs) outlive a test file's
// servers and keep each origin's storage, worker and cache, so a port freed by one file is never
// served again, lest a round meant for a fresh origin meet an earlier file's.
const portsServed = new Set();

// Resolves with the server start() starts on a free port, once its port is one this process has
// not served before: each one that is gets held open meanwhile, so that the system offers another.
async function afresh(start) {
  const held = [];
  for (;;) {
    const server = await start();
    const { port } = new URL(server.url);
    if (!portsServed.has(port)) {
      portsServed.add(port);
      await Promise.all(held.map((old) => old.stop()));
      return server;
    }
    held.push(server);
  }
}

// Listens with the server make() gives on a free port of 127.0.0.1 never served before; resolves
// with its address.
async function listenAfresh(make) {
  const { url } = await afresh(() => {
    const server = make();
    return new Promise((resolve) =>
      server.listen(0, '127.0.0.1', () =>
        resolve({
          url: `http://127.0.0.1:${server.address().port}/`,
          stop: () => new Promise((closed) => server.close(closed)),
        }),
      ),
    );
  });
  return url;
}

// Each further origin is a port of this process that passes its connections on to the page's own
// server unchanged: one server for them all, so each file is compressed once for the whole run
// (Brotli's best takes a second of the processor for the program) and not once for each origin.
function withOrigins(site) {
  const forwarders = [];
  const upstream = new URL(site.url);
  return {
    ...site,
    origin: () =>
      listenAfresh(() => {
        const forwarder = createNetServer((client) => {
          const server = connect(Number(upstream.port), upstream.hostname);
          const end = () => {
            client.destroy();
            server.destroy();
          };
          client.on('error', end).on('close', end);
          server.on('error', end).on('close', end);
          client.pipe(server).pipe(client);
        });
        forwarders.push(forwarder);
        return forwarder;
      }),
    stop: () => {
      for (const forwarder of forwarders) forwarder.close();
      return site.stop();
    },
  };
}

function servePage(folder, port) {
  return new Promise((resolve, reject) => {
    const server = spawn(
      process.execPath,
      [join(repository, 'browser', 'serve.mjs'), folder, String(port)],
      {
        stdio: ['ignore', 'pipe', 'inherit'],
      },
    );
    server.on('error', reject);
    endedWithTest(server);
    server.stdout.once('data', (line) =>
      resolve({
        url: String(line).trim(),
        // Resolves once the server has gone and its port is free.
        stop: () =>
          new Promise((gone) => {
            if (server.exitCode !== null || server.signalCode) return gone();
            server.once('exit', gone);
            server.kill();
          }),
      }),
    );
  });
}

function serveCases(site, cases) {
  const counts = new Map();
  // Each case's held answers, waiting for release(name), and the cases released: a request that
  // comes later goes through.
  const waiting = new Map();
  const released = new Set();
  const answer = async (request, response) => {
    const address = new URL(request.url, 'http://host');
    const [, name, ...rest] = address.pathname.split('/');
    const file = rest.join('/') || 'index.html';
    const fault = cases[name];
    if (!fault) {
      response.writeHead(404).end();
      return;
    }
    const counted = `${request.headers.host}/${name}/${file}`;
    counts.set(counted, (counts.get(counted) || 0) + 1);
    if ((fault.missing || []).includes(file)) {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
      return;
    }
    if (fault.replaced && file in fault.replaced) {
      response
        .writeHead(200, { 'Content-Type': 'application/json', 'Cache-Control': 'no-cache' })
        .end(fault.replaced[file]);
      return;
    }
    if ((fault.held || []).includes(file) && !released.has(name)) {
      await new Promise((resolve) => waiting.set(name, [...(waiting.get(name) || []), resolve]));
    }
    get(new URL('/' + rest.join('/') + address.search, site.url), (answer) => {
      const headers = { ...answer.headers };
      if (file !== 'index.html' || !fault.script) {
        response.writeHead(answer.statusCode, headers);
        answer.pipe(response);
        return;
      }
      const chunks = [];
      answer.on('data', (chunk) => chunks.push(chunk));
      answer.on('end', () => {
        const page = Buffer.concat(chunks)
          .toString('utf8')
          .replace('<head>', `<head>\n<script>${fault.script}</script>`);
        delete headers['content-length'];
        response.writeHead(answer.statusCode, headers);
        response.end(page);
      });
    }).on('error', () => response.writeHead(502).end());
  };
  const fronts = [];
  const front = () => {
    fronts.push(createServer(answer));
    return fronts.at(-1);
  };
  return listenAfresh(front).then((url) => ({
    url,
    // Another front on another port: the cases' pages on an origin of their own.
    origin: () => listenAfresh(front),
    requests: (page, file) =>
      counts.get(`${new URL(page).host}${new URL(page).pathname}${file}`) || 0,
    release: (name) => {
      released.add(name);
      for (const resolve of waiting.get(name) || []) resolve();
      waiting.delete(name);
    },
    stop: () => {
      for (const server of fronts) {
        server.close();
        server.closeAllConnections();
      }
      return site.stop();
    },
  }));
}
