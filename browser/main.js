// The page around the game: it prepares what the runtime asks of the page, then loads the game's
// program, which starts once the player has passed the start gate, or says in words why it cannot.
import { connectFullscreenButton, toggleFullscreen } from './fullscreen.js';
import { followPastedLinks, offerLink } from './game-link.js';
import { waitForStartGesture } from './gate.js';
import { askBeforeLeaving, connectPlayAgain } from './leaving.js';
import {
  showEnded,
  showFailure,
  showGame,
  showOpenElsewhere,
  showProgress,
  showStorageLost,
} from './messages.js';
import { keepForOffline } from './offline.js';
import { connectPastGames, endedRecording, endedShareLine, showEndedEntry } from './past-games.js';
import { watchRecordings } from './replay.js';
import { keepFitted } from './scaling.js';
import { playSeededDungeon } from './seeded-dungeon.js';
import { offerTodaysDungeon, playTodaysDungeon } from './todays-dungeon.js';
import { connectFileButtons } from './transfer.js';
import { buildTouchControls, connectTouchMode } from './touch.js';

// The build's content id, which the build writes into this module's address: every file is asked
// for with it.
const build = new URL(import.meta.url).searchParams.get('v') || '';
const versioned = (file) => (build ? file + '?v=' + build : file);

const element = (id) => document.getElementById(id);
const stage = element('stage');
const canvas = element('screen');
// Full screen holds the picture and the touch controls beside it.
const play = element('play');
const fit = keepFitted(stage, canvas);
connectFullscreenButton(element('fullscreen'), play);
buildTouchControls({ pad: element('pad'), commands: element('commands') });
connectTouchMode({ game: element('game'), toggle: element('touch-toggle'), canvas, onChange: fit });

let running = false;
let ended = false;
// A page watching a recording has nothing of the player's to lose.
askBeforeLeaving(() => ended || Boolean(window.Module.murkReplay));
connectPlayAgain(element('play-again'));
connectPastGames();
const gate = waitForStartGesture(element('gate'));

window.Module = {
  canvas,
  murkBuild: build,
  // The program and the title's pack, asked for by the page as it opened.
  murkFetched: window.murkFetched,
  locateFile: versioned,
  // What the program printed, kept for the tests (today's dungeon, its date and seed).
  murkPrinted: [],
  print(text) {
    window.Module.murkPrinted.push(text);
    console.log(text);
  },
  printErr: (text) => console.warn(text),
  murkPage: {
    progress: showProgress,
    opened() {
      running = true;
      showGame();
      fit();
      keepForOffline(build);
    },
    toggleFullscreen: () => toggleFullscreen(play),
    storageLost: showStorageLost,
    hallEntry: showEndedEntry,
    openElsewhere: showOpenElsewhere,
    failed: (why) => showFailure(running ? 'stopped' : 'start', why),
  },
  // The runtime stops on a fault it cannot recover from: the page says so instead of a frozen
  // canvas.
  onAbort: (what) =>
    showFailure(running ? 'stopped' : 'start', 'it stopped on an error (' + what + ')'),
  onExit() {
    ended = true;
    showEnded();
    offerLink(
      element('ended'),
      'last-game.mrkrec',
      () => endedRecording() || window.Module.murkTransfer.recording('last-game.mrkrec'),
      endedShareLine,
    );
    offerTodaysDungeon(element('ended'));
  },
  murkGate: gate,
};
// A page watching a recording plays no dungeon of its own, and offers only that recording for
// download. Today's dungeon has its own seed, so an address asking for both plays today's.
if (!watchRecordings(window.Module) && !playTodaysDungeon(window.Module)) {
  playSeededDungeon(window.Module);
}
connectFileButtons(window.Module.murkReplay || null);
followPastedLinks();
offerTodaysDungeon(element('loading'));

// A fault inside the running program surfaces as an uncaught error of the page.
const stopOnFault = (error) => {
  if (typeof WebAssembly === 'object' && error instanceof WebAssembly.RuntimeError) {
    window.Module.onAbort(error.message);
  }
};
window.addEventListener('error', (event) => stopOnFault(event.error));
window.addEventListener('unhandledrejection', (event) => stopOnFault(event.reason));

if (typeof WebAssembly !== 'object') {
  showFailure('start', 'this browser does not run WebAssembly, which the game is made of');
} else {
  const program = document.createElement('script');
  program.src = versioned('murkhollow.js');
  program.onerror = () => showFailure('start', 'its program could not be downloaded');
  document.body.append(program);
}
