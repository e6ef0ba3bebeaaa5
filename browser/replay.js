// Watching a recorded game in the page: a .mrkrec file dropped on the page or chosen starts a
// fresh page that plays it back in the canvas, and so does an address naming a recording served
// beside the page (?replay=games/victory.mrkrec). Such a page never reads, claims or stores the
// player's saves; it tells the viewer the replay's pace and end, and offers a game of their own
// and a link to the game watched. A link that holds a game (#game=) opens here too.
import { linkedRecording, offerLink } from './game-link.js';

// A dropped or chosen recording waits in this tab's session storage for the page that plays it.
const storedName = 'murkhollow-replay-name';
const storedBytes = 'murkhollow-replay-bytes';
// The address of a page playing the recording in session storage.
const fromFile = 'replay-file';
const fromAddress = 'replay';
// Only a plain path below the page's folder: no scheme, host, query, "." or ".." parts.
const plainPath = /^[\w~ -]+(\.[\w~ -]+)*(\/[\w~ -]+(\.[\w~ -]+)*)*$/;

const element = (id) => document.getElementById(id);

// Session storage holds text: each byte becomes one character.
function bytesToText(bytes) {
  const parts = [];
  for (let at = 0; at < bytes.length; at += 0x8000) {
    parts.push(String.fromCharCode.apply(null, bytes.subarray(at, at + 0x8000)));
  }
  return parts.join('');
}

function textToBytes(text) {
  const bytes = new Uint8Array(text.length);
  for (let n = 0; n < text.length; n++) bytes[n] = text.charCodeAt(n);
  return bytes;
}

async function download(path) {
  if (!plainPath.test(path) || new URL(path, location.href).origin !== location.origin) {
    throw new Error(
      'the address names "' +
        path +
        '", and only a recording served beside this page can be watched',
    );
  }
  const response = await fetch(path, { credentials: 'same-origin' });
  if (!response.ok) {
    throw new Error('the recording ' + path + ' could not be downloaded (' + response.status + ')');
  }
  return new Uint8Array(await response.arrayBuffer());
}

function fromSession() {
  const name = sessionStorage.getItem(storedName);
  const text = sessionStorage.getItem(storedBytes);
  if (name === null || text === null) {
    const gone = new Error('the recording to watch is no longer here; drop or choose it again');
    return { name: 'recording', bytes: Promise.reject(gone) };
  }
  return { name, bytes: Promise.resolve(textToBytes(text)) };
}

// The recording this page's address asks for, or null when it plays a game.
function requestedRecording() {
  const linked = linkedRecording();
  if (linked) return linked;
  const query = new URLSearchParams(location.search);
  if (query.has(fromAddress)) {
    const path = query.get(fromAddress);
    return { name: path.slice(path.lastIndexOf('/') + 1), bytes: download(path) };
  }
  if (query.has(fromFile)) {
    try {
      return fromSession();
    } catch (error) {
      return { name: 'recording', bytes: Promise.reject(error) };
    }
  }
  return null;
}

function say(text) {
  element('replay').hidden = false;
  element('replay-status').textContent = text;
}

// The page without its query: a game of the viewer's own.
function offerToPlay() {
  const link = element('replay-play');
  link.href = location.pathname;
  link.hidden = false;
}

const controls = '"+" and "-" change the speed, space pauses, Esc ends';

// The page's words for each report of the replay (src/platform/web/replay.js).
const sayings = {
  pace: (name, state) =>
    state.paused
      ? 'Watching ' + name + ', paused: "." steps one key, space goes on, Esc ends.'
      : 'Watching ' + name + ' at ' + state.keysPerSecond + ' keys a second: ' + controls + '.',
  'keys ran out': () => 'The recording ends here: press any key to close the replay.',
  ended: (name, state) =>
    'The replay of ' +
    name +
    ' has ended (' +
    state.ending +
    ') at depth ' +
    state.depth +
    ' after ' +
    state.keys +
    ' keys, with ' +
    state.hitPoints +
    ' hit points and ' +
    state.experience +
    ' experience' +
    (state.divergence ? '; it parted from the recording: ' + state.divergence : '') +
    '.',
  refused: (name, state) => name + ' ' + state.refusal + '.',
};

function showReport(name, state) {
  say(sayings[state.state](name, state));
  if (state.state === 'refused') element('loading').hidden = true;
  if (state.state === 'ended' || state.state === 'refused') offerToPlay();
}

// Keeps the recording for the next page of this tab and opens it; leaving a game with progress
// no save holds is asked first by the page's own question before leaving.
export async function watch(file) {
  try {
    const bytes = new Uint8Array(await file.arrayBuffer());
    sessionStorage.setItem(storedName, file.name);
    sessionStorage.setItem(storedBytes, bytesToText(bytes));
  } catch (error) {
    say(
      file.name + ' cannot be watched here: this browser would not hold it (' + error.name + ').',
    );
    return;
  }
  location.assign(location.pathname + '?' + fromFile);
}

const isRecording = (file) => /\.mrkrec$/i.test(file.name);

// A recording chosen with the bar's button, or dropped anywhere on the page. Other dropped files
// are left to whatever else takes them, but never open in place of the game.
function connectChoosing() {
  const chooser = element('replay-choose');
  chooser.addEventListener('change', () => {
    if (chooser.files.length) watch(chooser.files[0]);
  });
  const carriesFiles = (event) =>
    event.dataTransfer && Array.from(event.dataTransfer.types).includes('Files');
  window.addEventListener('dragover', (event) => {
    if (carriesFiles(event)) event.preventDefault();
  });
  window.addEventListener('drop', (event) => {
    if (!carriesFiles(event)) return;
    event.preventDefault();
    const file = Array.from(event.dataTransfer.files).find(isRecording);
    if (file) watch(file);
  });
}

// Makes this page watch the recording its address names, if any: the runtime starts the replay
// instead of a game (Module.murkReplay), and its reports and end are shown here. True when it does.
export function watchRecordings(module) {
  connectChoosing();
  const recording = requestedRecording();
  if (!recording) return false;
  document.title = 'Murkhollow: ' + recording.name;
  say('Loading ' + recording.name + '.');
  // The runtime takes the bytes up once it has loaded and reports a failure, except a link the
  // page refused itself, in the desktop's words as for a file.
  let refused = false;
  recording.bytes.catch((error) => {
    if (!error.refusal) return;
    refused = true;
    showReport(recording.name, { state: 'refused', refusal: error.refusal });
  });
  module.murkReplay = recording;
  const failed = module.murkPage.failed;
  module.murkPage.failed = (why) => {
    if (refused) return;
    element('replay').hidden = true;
    failed(why);
  };
  offerLink(element('replay'), recording.name, () => recording.bytes);
  module.murkPage.replay = (state) => showReport(recording.name, state);
  // The last picture stays in the canvas under the replay's end.
  module.onExit = () => {};
  return true;
}
