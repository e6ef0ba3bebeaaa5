// Leaving the page: asked first while the game has progress that no save holds, and a fresh start
// once the game has ended.

// The song of the title picture: until the game asks for any other, no game has begun.
const titleSong = 'exorcist';

// True while leaving would lose something: a game has begun, has not ended, and a key has reached
// it since the last save was stored.
export function hasUnsavedProgress(stats, ended) {
  if (!stats || ended) return false;
  const gameBegun = stats.song !== '' && stats.song !== titleSong;
  return gameBegun && stats.lastKey > stats.lastStore;
}

export function askBeforeLeaving(hasEnded) {
  window.addEventListener('beforeunload', (event) => {
    if (!hasUnsavedProgress(window.Module && window.Module.murkStats, hasEnded())) return;
    event.preventDefault();
    // Older browsers ask only when a text is returned.
    event.returnValue = '';
  });
}

export function connectPlayAgain(button) {
  button.addEventListener('click', () => location.reload());
}
