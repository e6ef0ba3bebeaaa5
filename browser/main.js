// The page around the game: it prepares what the runtime asks of the page, then loads the game's
// program.
import { connectFullscreenButton, toggleFullscreen } from './fullscreen.js';
import { showEnded, showFailure, showGame, showProgress } from './messages.js';
import { keepFitted } from './scaling.js';

const stage = document.getElementById('stage');
const canvas = document.getElementById('screen');
const fit = keepFitted(stage, canvas);
connectFullscreenButton(document.getElementById('fullscreen'), stage);

window.Module = {
  canvas,
  print: (text) => console.log(text),
  printErr: (text) => console.warn(text),
  murkPage: {
    progress: showProgress,
    opened() {
      showGame();
      fit();
    },
    toggleFullscreen: () => toggleFullscreen(stage),
    failed: showFailure,
  },
  onExit: showEnded,
};

const program = document.createElement('script');
program.src = 'murkhollow.js';
program.onerror = () => showFailure('its program could not be downloaded.');
document.body.append(program);
