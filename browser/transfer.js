// The page's buttons for the player's files: the saved game downloaded as one .mrksave file or
// loaded from one (asking first before it replaces the saved game), and the recordings downloaded
// for a bug report; on a page watching a recording, that recording alone. The runtime
// (Module.murkTransfer) checks, packs and stores; the page only asks and says.

const element = (id) => document.getElementById(id);

// A saved game is 1.2 MB; a longer file is refused by its size alone, so no more of it is read.
const readLimit = 4 * 1024 * 1024;

const said = (text) => (element('files-said').textContent = text);

// The runtime's calls, once the game runs: before that there is nothing to download or load into.
function runtime() {
  const transfer = window.Module && window.Module.murkTransfer;
  if (transfer && transfer.ready()) return transfer;
  said('The game is still starting: try again once it shows its title.');
  return null;
}

// Hands the bytes to the browser as a download of that name.
export function download(bytes, name) {
  const url = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
  const link = document.createElement('a');
  link.href = url;
  link.download = name;
  link.hidden = true;
  document.body.append(link);
  link.click();
  link.remove();
  // Some browsers read the file after the click returns: the address is freed a good while later.
  setTimeout(() => URL.revokeObjectURL(url), 60000);
}

function downloadSavedGame() {
  const transfer = runtime();
  if (!transfer) return;
  const saved = transfer.savedGame();
  if (saved.none) said('There is no saved game to download yet: "W" saves the game in play.');
  else if (saved.damaged)
    said('The saved game in this browser is damaged, so it was not downloaded.');
  else {
    download(saved.bytes, 'murkhollow.mrksave');
    said('Downloaded the saved game as murkhollow.mrksave.');
  }
}

function downloadRecording(name) {
  const transfer = runtime();
  if (!transfer) return;
  const bytes = transfer.recording(name);
  if (!bytes) said('There is no recording ' + name + ' in this browser.');
  else {
    download(bytes, name);
    said('Downloaded ' + name + ': attach it to a bug report.');
  }
}

// The in-page question before a saved game is replaced; resolves true on "Replace".
function askToReplace(question) {
  element('files-question-text').textContent = question;
  element('files-question').hidden = false;
  // The safe answer has the focus, so Enter alone never replaces a saved game.
  element('files-keep').focus();
  return new Promise((resolve) => {
    const answer = (replace) => {
      element('files-question').hidden = true;
      element('files-replace').onclick = null;
      element('files-keep').onclick = null;
      resolve(replace);
    };
    element('files-replace').onclick = () => answer(true);
    element('files-keep').onclick = () => answer(false);
  });
}

async function loadSavedGame(file) {
  const transfer = runtime();
  if (!transfer) return;
  const bytes = new Uint8Array(await file.slice(0, readLimit).arrayBuffer());
  const found = transfer.check(bytes);
  if (found.refusal) {
    said(file.name + ': ' + found.refusal);
    return;
  }
  if (found.replaces) {
    said('');
    const replace = await askToReplace(
      'This browser already holds a saved game (' +
        found.replaces +
        '). Replace it with the one in ' +
        file.name +
        ' (' +
        found.description +
        ')?',
    );
    if (!replace) {
      said('Nothing was changed: the saved game is as it was.');
      return;
    }
  }
  const refusal = await transfer.keep(bytes);
  if (refusal) {
    said(file.name + ': ' + refusal);
    return;
  }
  said(
    'Loaded the saved game from ' +
      file.name +
      ' (' +
      found.description +
      '): "l" on the main menu loads it, or "R" during a game.',
  );
  // The next key is the game's: the player goes on to load it.
  document.activeElement.blur();
}

// The previous game's recording is offered only when there is one: it is fixed once the game has
// started, so it is looked for whenever the buttons are shown.
function offerPrevious() {
  const transfer = window.Module && window.Module.murkTransfer;
  const names = transfer && transfer.ready() ? transfer.recordings() : [];
  element('previous-recording-download').hidden = !names.includes('previous-game.mrkrec');
}

// On a page watching a recording the panel offers only that recording: the player's saved game
// and recordings are not this page's.
function offerOnlyTheWatched(watched) {
  for (const id of [
    'save-download',
    'save-load',
    'recording-download',
    'previous-recording-download',
  ]) {
    element(id).hidden = true;
  }
  const button = element('replay-download');
  button.hidden = false;
  button.addEventListener('click', () =>
    watched.bytes.then(
      (bytes) => {
        download(bytes, watched.name);
        said('Downloaded ' + watched.name + '.');
      },
      () => said('The recording being watched could not be read, so nothing was downloaded.'),
    ),
  );
}

// watched: the recording this page plays ({ name, bytes }, Module.murkReplay), or null on a page
// that plays a game.
export function connectFileButtons(watched) {
  const panel = element('files');
  const toggle = element('files-toggle');
  const show = (shown) => {
    panel.hidden = !shown;
    toggle.setAttribute('aria-expanded', String(shown));
    if (shown && !watched) offerPrevious();
  };
  toggle.addEventListener('click', () => show(panel.hidden));
  // Esc closes the buttons and hands the keys back to the game, as a click on it would; a
  // question still open keeps the saved game.
  panel.addEventListener('keydown', (event) => {
    if (event.key !== 'Escape') return;
    if (!element('files-question').hidden) element('files-keep').click();
    show(false);
    document.activeElement.blur();
  });
  if (watched) {
    offerOnlyTheWatched(watched);
    return;
  }
  element('save-download').addEventListener('click', downloadSavedGame);
  const chooser = element('save-file');
  element('save-load').addEventListener('click', () => chooser.click());
  chooser.addEventListener('change', () => {
    const file = chooser.files && chooser.files[0];
    if (!file) return;
    loadSavedGame(file)
      .catch((error) => said(file.name + ' could not be read (' + error.message + ').'))
      // The same file chosen again must still count as a choice.
      .finally(() => (chooser.value = ''));
  });
  element('recording-download').addEventListener('click', () =>
    downloadRecording('last-game.mrkrec'),
  );
  element('previous-recording-download').addEventListener('click', () =>
    downloadRecording('previous-game.mrkrec'),
  );
}
