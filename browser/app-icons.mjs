// The installed page's icons, made at build time from the game's desktop icon: its PNG read, each
// pixel repeated to the sizes the web app manifest offers, and written back as PNG.
import { crc32, deflateSync, inflateSync } from 'node:zlib';

const signature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
const bytesPerPixel = 4; // 8-bit RGBA, as the desktop icon is drawn

// The predictor a PNG row's filter byte names, from the pixel left, above and above-left.
const predictors = [
  () => 0,
  (left) => left,
  (left, above) => above,
  (left, above) => (left + above) >> 1,
  (left, above, corner) => {
    const guess = left + above - corner;
    const [a, b, c] = [Math.abs(guess - left), Math.abs(guess - above), Math.abs(guess - corner)];
    if (a <= b && a <= c) return left;
    return b <= c ? above : corner;
  },
];

// Reads an 8-bit RGBA, non-interlaced PNG into { width, height, pixels }; throws on anything else.
export function readPng(file) {
  if (!file.subarray(0, 8).equals(signature)) throw new Error('not a PNG file');
  let header = null;
  const data = [];
  for (let at = 8; at + 8 <= file.length;) {
    const length = file.readUInt32BE(at);
    const type = file.toString('latin1', at + 4, at + 8);
    const body = file.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') header = body;
    if (type === 'IDAT') data.push(body);
    at += 12 + length;
  }
  if (!header || header[8] !== 8 || header[9] !== 6 || header[12] !== 0) {
    throw new Error('the icon must be an 8-bit RGBA PNG without interlacing');
  }
  const width = header.readUInt32BE(0);
  const height = header.readUInt32BE(4);
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * bytesPerPixel;
  const pixels = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y++) {
    const predict = predictors[raw[y * (stride + 1)]];
    if (!predict) throw new Error('the icon has an unknown PNG row filter');
    for (let x = 0; x < stride; x++) {
      const at = y * stride + x;
      const left = x >= bytesPerPixel ? pixels[at - bytesPerPixel] : 0;
      const above = y > 0 ? pixels[at - stride] : 0;
      const corner = x >= bytesPerPixel && y > 0 ? pixels[at - stride - bytesPerPixel] : 0;
      pixels[at] = (raw[y * (stride + 1) + 1 + x] + predict(left, above, corner)) & 0xff;
    }
  }
  return { width, height, pixels };
}

function chunk(type, body) {
  const length = Buffer.alloc(4);
  length.writeUInt32BE(body.length);
  const typed = Buffer.concat([Buffer.from(type, 'latin1'), body]);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(typed));
  return Buffer.concat([length, typed, crc]);
}

// The picture enlarged to size x size by repeating pixels, so the pixel art keeps hard edges; a
// size that is a whole multiple of the picture's pixel blocks repeats each of them evenly.
export function scaledPng({ width, height, pixels }, size) {
  const stride = size * bytesPerPixel;
  const raw = Buffer.alloc((stride + 1) * size);
  for (let y = 0; y < size; y++) {
    const from = Math.floor((y * height) / size);
    for (let x = 0; x < size; x++) {
      const source = (from * width + Math.floor((x * width) / size)) * bytesPerPixel;
      pixels.copy(raw, y * (stride + 1) + 1 + x * bytesPerPixel, source, source + bytesPerPixel);
    }
  }
  const header = Buffer.alloc(13);
  header.writeUInt32BE(size, 0);
  header.writeUInt32BE(size, 4);
  header.set([8, 6, 0, 0, 0], 8);
  return Buffer.concat([
    signature,
    chunk('IHDR', header),
    chunk('IDAT', deflateSync(raw)),
    chunk('IEND', Buffer.alloc(0)),
  ]);
}
