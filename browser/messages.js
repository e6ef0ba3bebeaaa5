// What the page says around the game: download progress, the game's canvas once it runs, why it
// could not start, and that it has ended.

const show = (id, shown) => (document.getElementById(id).hidden = !shown);

export function showProgress(loaded, total) {
  const bar = document.getElementById('progress');
  if (total > 0) bar.value = Math.min(1, loaded / total);
}

export function showGame() {
  show('loading', false);
  show('screen', true);
}

export function showFailure(message) {
  show('loading', false);
  const failed = document.getElementById('failed');
  failed.textContent = 'Murkhollow could not start: ' + message;
  show('failed', true);
}

export function showEnded() {
  show('screen', false);
  show('ended', true);
  document.title = 'Murkhollow';
}
