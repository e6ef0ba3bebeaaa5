// Leaving the page: asked first while the game has progress that no save holds, and a fresh start
// once the game has ended.

// The song of the title picture: until the game asks for any other, no game has begun.
const titleSong = 'exorcist';

// True while leaving would lose something: a game has begun, has not ended, and the running game
// is not the saved one (it has moved since it was saved or loaded, or was never saved).
export function hasUnsavedProgress(program, ended) {
  const stats = program && program.murkStats;
  if (!stats || ended) return false;
  const gameBegun = stats.song !== '' && stats.song !== titleSong;
  return gameBegun && program._murk_unsaved_game() !== 0;
}

export function askBeforeLeaving(hasEnded) {
  window.addEventListener('beforeunload', (event) => {
    if (!hasUnsavedProgress(window.Module, hasEnded())) return;
    event.preventDefault();
    // Older browsers ask only when a text is returned.
    event.returnValue = '';
  });
}

export function connectPlayAgain(button) {
  button.addEventListener('click', () => location.reload());
}
