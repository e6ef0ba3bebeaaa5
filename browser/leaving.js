// Leaving the page: asked first while the game has progress that no save holds, and a fresh start
// once the game has ended.

// True while leaving would lose something: a game is in play (the game says so), has not ended,
// and the running game is not the saved one (it has moved since it was saved or loaded, or was
// never saved), or a save of it is still being stored.
export function hasUnsavedProgress(program, ended) {
  // Before the game has drawn, its program may not run yet, and nothing has been played.
  const stats = program && program.murkStats;
  if (!stats || stats.presents === 0 || ended) return false;
  if (program.murkStoringPair()) return true;
  return program._murk_game_in_play() !== 0 && program._murk_unsaved_game() !== 0;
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
