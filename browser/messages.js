// What the page says around the game: download progress, the game's canvas once it runs, a banner
// when saves cannot be kept, the notice that the game is open in another tab, why it could not
// start, that it has ended, and that a newer version is ready; each also said to screen readers.

const element = (id) => document.getElementById(id);
const show = (id, shown) => (element(id).hidden = !shown);
// A live region announces text written into it, not a part of the page that appears.
const announce = (text) => (element('announcer').textContent = text);

export function showProgress(loaded, total) {
  if (total > 0) element('progress').value = Math.min(1, loaded / total);
}

export function showGame() {
  announce('Murkhollow is running.');
  show('loading', false);
  show('elsewhere', false);
  show('screen', true);
}

// The game plays on, but nothing it saves will last: said above the game until the page closes.
export function showStorageLost(sentence) {
  element('banner').textContent = sentence;
  show('banner', true);
}

// Another tab holds the game; this one waits until the player chooses to play here.
export function showOpenElsewhere(playHere) {
  show('loading', false);
  show('elsewhere', true);
  element('play-here').onclick = () => {
    show('elsewhere', false);
    show('loading', true);
    playHere();
  };
}

// Why the game could not start, or stopped while it ran, with a reload to try again.
export function showFailure(when, why) {
  show('loading', false);
  show('elsewhere', false);
  show('screen', false);
  const what = when === 'stopped' ? 'Murkhollow has stopped: ' : 'Murkhollow could not start: ';
  element('failed-reason').textContent = what + why + '.';
  announce(what + why + '.');
  show('failed', true);
}

// The end, with a fresh start a click away.
export function showEnded() {
  show('screen', false);
  show('ended', true);
  announce('The game has ended.');
  document.title = 'Murkhollow';
}

// A newer build is kept and waits for the next start: the game in play is left alone.
export function showNewerBuildReady() {
  show('newer', true);
  announce(element('newer').textContent.replace(/\s+/g, ' '));
}

element('reload').addEventListener('click', () => location.reload());
