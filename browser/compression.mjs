// Compression on the wire for the page's own server: a file the browser accepts compressed is sent
// with Brotli or gzip, as a static host does with its compression switched on. The pack and the
// songs are compressed already and go as they are.
import { createHash } from 'node:crypto';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

// The kinds of file worth compressing, by their Content-Type.
const compressible = /^(text\/|application\/(json|wasm|manifest\+json))/;
// Each file's bytes are compressed once per coding while the server runs: Brotli's best takes a
// second for the program.
const made = new Map();
const codings = [
  ['br', (body) => brotliCompressSync(body, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } })],
  ['gzip', (body) => gzipSync(body, { level: 9 })],
];

// MURKHOLLOW_SERVE_UNCOMPRESSED=1 serves as a host without compression does, for measuring.
const off = process.env.MURKHOLLOW_SERVE_UNCOMPRESSED === '1';

// The coding the request accepts (Accept-Encoding, without weights of 0), Brotli first.
function acceptedCoding(request) {
  if (off) return undefined;
  const accepted = String(request.headers['accept-encoding'] || '')
    .split(',')
    .map((part) => part.trim().split(/\s*;\s*/))
    .filter(([, weight]) => !/^q=0(\.0*)?$/.test(weight || ''))
    .map(([name]) => name.toLowerCase());
  return codings.find(([name]) => accepted.includes(name));
}

// The body to send for a file and the headers that go with it: the file as it is, or compressed
// when the request accepts it and it is worth it.
export function compressedAnswer(request, type, body) {
  const headers = { 'Content-Type': type, Vary: 'Accept-Encoding' };
  const coding = compressible.test(type) && acceptedCoding(request);
  if (!coding) return { body, headers: { ...headers, 'Content-Length': body.length } };
  const [name, compress] = coding;
  const madeKey = name + ' ' + createHash('sha256').update(body).digest('hex');
  if (!made.has(madeKey)) made.set(madeKey, compress(body));
  const compressed = made.get(madeKey);
  return {
    body: compressed,
    headers: { ...headers, 'Content-Encoding': name, 'Content-Length': compressed.length },
  };
}
