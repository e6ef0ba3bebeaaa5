// The page around the game: it prepares what the runtime asks of the page, then loads the game's
// program, or says in words why it cannot.
import { connectFullscreenButton, toggleFullscreen } from './fullscreen.js';
import {
  showEnded,
  showFailure,
  showGame,
  showOpenElsewhere,
  showProgress,
  showStorageLost,
} from './messages.js';
import { keepFitted } from './scaling.js';

// The build's content id, which the build writes into this module's address: every file is asked
// for with it.
const build = new URL(import.meta.url).searchParams.get('v') || '';
const versioned = (file) => (build ? file + '?v=' + build : file);

const stage = document.getElementById('stage');
const canvas = document.getElementById('screen');
const fit = keepFitted(stage, canvas);
connectFullscreenButton(document.getElementById('fullscreen'), stage);

let running = false;

window.Module = {
  canvas,
  murkBuild: build,
  locateFile: versioned,
  print: (text) => console.log(text),
  printErr: (text) => console.warn(text),
  murkPage: {
    progress: showProgress,
    opened() {
      running = true;
      showGame();
      fit();
    },
    toggleFullscreen: () => toggleFullscreen(stage),
    storageLost: showStorageLost,
    openElsewhere: showOpenElsewhere,
    failed: (why) => showFailure(running ? 'stopped' : 'start', why),
  },
  // The runtime stops on a fault it cannot recover from: the page says so instead of a frozen
  // canvas.
  onAbort: (what) =>
    showFailure(running ? 'stopped' : 'start', 'it stopped on an error (' + what + ')'),
  onExit: showEnded,
};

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
