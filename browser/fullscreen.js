// Full screen for the stage: the page's button, and F11 or Alt+Enter through the game's keys.

export function toggleFullscreen(stage) {
  if (document.fullscreenElement) {
    document.exitFullscreen().catch(() => {});
  } else if (stage.requestFullscreen) {
    stage.requestFullscreen().catch(() => {});
  }
}

export function connectFullscreenButton(button, stage) {
  button.addEventListener('click', () => {
    // The game's keys go to the page again at once, not to the button.
    button.blur();
    toggleFullscreen(stage);
  });
}
