// Serves a folder on 127.0.0.1 for the browser version: `node serve.mjs FOLDER [PORT]`. Port 0
// picks a free one; the address served is printed on the first line. A file asked for with the
// served build's content id (?v=...) never changes, so the browser may keep it; anything else (the
// page itself, another build's id) is asked for afresh each time, so a rebuilt page is seen on the
// next reload. An address that cannot be read is answered 400. Answers are compressed where the
// browser accepts it (compression.mjs).
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';
import { compressedAnswer } from './compression.mjs';

const [folder, port = '8080'] = process.argv.slice(2);
const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.wasm': 'application/wasm',
  '.gz': 'application/gzip',
  '.ogg': 'audio/ogg',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

// The content id of the build the folder holds now, as its offline worker names it ('' without
// one): read at each request, since the folder may be rebuilt while served.
async function servedBuild() {
  const worker = await readFile(join(folder, 'offline-worker.js'), 'utf8').catch(() => '');
  const found = /^const build = '(\w+)';$/m.exec(worker);
  return found ? found[1] : '';
}

const server = createServer(async (request, response) => {
  let address;
  let path;
  try {
    address = new URL(request.url, 'http://host');
    path = normalize(decodeURIComponent(address.pathname));
  } catch {
    // An address that is no address (a lone "%", say) is refused; the server goes on.
    response.writeHead(400, { 'Content-Type': 'text/plain' });
    response.end('bad request\n');
    return;
  }
  const file = join(folder, path.endsWith('/') ? path + 'index.html' : path);
  try {
    if (path.includes('..')) throw new Error('outside the folder');
    const type = types[extname(file)] || 'application/octet-stream';
    const { body, headers } = compressedAnswer(request, type, await readFile(file));
    // Only the served build's files never change; another id's answer is this build's file.
    const id = address.searchParams.get('v');
    const lasting = id !== null && id !== '' && id === (await servedBuild());
    response.writeHead(200, {
      ...headers,
      'Cache-Control': lasting ? 'max-age=31536000, immutable' : 'no-cache',
    });
    response.end(request.method === 'HEAD' ? undefined : body);
  } catch {
    response.writeHead(404, { 'Content-Type': 'text/plain' });
    response.end('not found\n');
  }
});
server.listen(Number(port), '127.0.0.1', () => {
  console.log(`http://127.0.0.1:${server.address().port}/`);
});
