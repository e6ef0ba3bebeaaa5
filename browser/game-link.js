// A whole game in a link: a recording file as the game writes it, compressed with raw DEFLATE and
// written in base64url after "#game=" in the page's address. Opening one plays the game as a
// dropped recording does; the page offers links to the games it shows. A fragment never reaches a
// server, so the game in it travels only between players.
import { download } from './transfer.js';

export const linkPrefix = '#game=';
// The name a linked recording goes by in what the page says, as a chosen file goes by its own.
export const linkedName = 'linked-game.mrkrec';
// A recording of a long game is a few hundred kilobytes; a link that inflates past this is no
// game, and is refused before it has taken the browser's memory.
const inflatedLimit = 8 * 1024 * 1024;

// The desktop game's words for a file it refuses, so a link is refused as the same file would be.
const notARecording = 'is not a Murkhollow recording';
const tooBig = 'is far too big to be a recording';

const refusal = (words) => Object.assign(new Error(words), { refusal: words });

// The recording's layout (src/recording_format/recording_format.cpp): the magic, the format, the game's
// version, the seed, the sound flag, whether each key carries a digest, which save files follow.
const magic = 'MRKREC';
const digestSize = 16;
const eventSizes = { E: 4, Q: 4, Z: digestSize };

// Where the key-digest flag and the files flag sit, and where the events begin; null when the
// bytes are no recording's header.
function headerOf(bytes) {
  if (String.fromCharCode(...bytes.subarray(0, magic.length)) !== magic) return null;
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  const digestsAt = magic.length + 2 + 1 + bytes[magic.length + 2] + 8 + 1;
  const filesAt = digestsAt + 1;
  if (filesAt >= bytes.length) return null;
  let eventsAt = filesAt + 1;
  for (const bit of [1, 2]) {
    if (!(bytes[filesAt] & bit)) continue;
    if (eventsAt + 4 > bytes.length) return null;
    eventsAt += 4 + view.getUint32(eventsAt, true);
  }
  return eventsAt <= bytes.length ? { digestsAt, filesAt, eventsAt } : null;
}

// Whether the recording carries a saved game (a megabyte), which no link can hold.
export function carriesSavedGame(bytes) {
  const header = headerOf(bytes);
  return Boolean(header && bytes[header.filesAt]);
}

// The recording with its keys' digests left out, which a replay does without: a link stays short.
// Bytes that do not read as a recording are given back as they are, for the replay to refuse.
export function withoutKeyDigests(bytes) {
  const header = headerOf(bytes);
  if (!header || bytes[header.digestsAt] !== 1) return bytes;
  const parts = [bytes.slice(0, header.eventsAt)];
  parts[0][header.digestsAt] = 0;
  for (let at = header.eventsAt; at < bytes.length;) {
    const kind = String.fromCharCode(bytes[at]);
    if (kind === 'K') {
      const end = at + 2 + bytes[at + 1];
      parts.push(bytes.subarray(at, end));
      at = end + digestSize;
    } else if (kind in eventSizes) {
      parts.push(bytes.subarray(at, at + 1 + eventSizes[kind]));
      at += 1 + eventSizes[kind];
    } else return bytes;
    if (at > bytes.length) return bytes;
  }
  const slim = new Uint8Array(parts.reduce((size, part) => size + part.length, 0));
  parts.reduce((at, part) => (slim.set(part, at), at + part.length), 0);
  return slim;
}

async function streamed(bytes, transform) {
  return new Uint8Array(
    await new Response(new Blob([bytes]).stream().pipeThrough(transform)).arrayBuffer(),
  );
}

function base64url(bytes) {
  const text = [];
  for (let at = 0; at < bytes.length; at += 0x8000) {
    text.push(String.fromCharCode.apply(null, bytes.subarray(at, at + 0x8000)));
  }
  return btoa(text.join('')).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}

// The link that holds the recording, from this page's address.
export async function linkTo(bytes) {
  const compressed = await streamed(withoutKeyDigests(bytes), new CompressionStream('deflate-raw'));
  return location.origin + location.pathname + linkPrefix + base64url(compressed);
}

// The recording a link's text holds, refused with the desktop's words when it holds none; the
// inflating stops as soon as it passes the limit.
async function recordingOf(text) {
  if (!/^[\w-]*$/.test(text)) throw refusal(notARecording);
  let compressed;
  try {
    compressed = Uint8Array.from(atob(text.replace(/-/g, '+').replace(/_/g, '/')), (c) =>
      c.charCodeAt(0),
    );
  } catch {
    throw refusal(notARecording);
  }
  const reader = new Blob([compressed])
    .stream()
    .pipeThrough(new DecompressionStream('deflate-raw'))
    .getReader();
  const chunks = [];
  let size = 0;
  for (;;) {
    let read;
    try {
      read = await reader.read();
    } catch {
      throw refusal(notARecording);
    }
    if (read.done) break;
    size += read.value.length;
    if (size > inflatedLimit) {
      reader.cancel().catch(() => {});
      throw refusal(tooBig);
    }
    chunks.push(read.value);
  }
  return new Uint8Array(await new Blob(chunks).arrayBuffer());
}

// The recording this page's address holds, or null when it holds none.
export function linkedRecording() {
  if (!location.hash.startsWith(linkPrefix)) return null;
  return { name: linkedName, bytes: recordingOf(location.hash.slice(linkPrefix.length)) };
}

// A link pasted into the address bar of an open page changes only the fragment, which the browser
// does not reload for: the page starts again to play it.
export function followPastedLinks() {
  window.addEventListener('hashchange', () => {
    if (location.hash.startsWith(linkPrefix)) location.reload();
  });
}

// Whether the text reached the clipboard. A browser may neither copy nor refuse (asking the
// player, or not letting a page without the focus copy): the link is shown for that.
function copyText(text) {
  if (!navigator.clipboard || !navigator.clipboard.writeText) return Promise.resolve(false);
  const late = new Promise((resolve) => setTimeout(() => resolve(false), 1000));
  const copied = navigator.clipboard.writeText(text).then(
    () => true,
    () => false,
  );
  return Promise.race([copied, late]);
}

// Offers a link to a game under what the page shows: the link shown, selected to copy (and copied
// where the browser lets the page), or, for a game that began from a saved game, its file. A
// caption (a function: '' for none) goes before the link, as one line to share.
export function offerLink(container, name, recording, caption = () => '') {
  const offer = document.createElement('div');
  offer.className = 'game-link';
  const button = document.createElement('button');
  button.type = 'button';
  button.textContent = 'Copy a link to this game';
  // The link shows as text to select, not in a text field: Chromium asks its autofill server
  // about every text field a page makes.
  const field = Object.assign(document.createElement('p'), { className: 'game-link-text' });
  field.hidden = true;
  const said = document.createElement('p');
  said.setAttribute('role', 'status');
  offer.append(button, field, said);
  container.append(offer);
  button.addEventListener('click', async () => {
    said.textContent = '';
    const bytes = await Promise.resolve(recording()).catch(() => null);
    if (!bytes) {
      said.textContent = 'There is no recording of this game to make a link of.';
    } else if (carriesSavedGame(bytes)) {
      said.textContent =
        'This game began from a saved game, a megabyte that no link can hold: its recording ' +
        'was downloaded instead.';
      download(bytes, name);
    } else {
      field.textContent = [caption(), await linkTo(bytes)].filter(Boolean).join(' ');
      field.hidden = false;
      getSelection().selectAllChildren(field);
      const copied = await copyText(field.textContent);
      said.textContent = copied
        ? 'The link is copied: whoever opens it watches this game.'
        : 'Copy the link shown: whoever opens it watches this game.';
    }
  });
}
