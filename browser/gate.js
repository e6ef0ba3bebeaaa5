// The start gate: the game waits for a click, a tap or a key, the gesture that lets the browser
// play sound, so the title's first thunder and jingle are heard.

const pageControls = 'input, textarea, select, button, a[href]';

// Resolves on the player's first gesture outside the page's own controls, which hides the prompt
// and unlocks the game's sound.
export function waitForStartGesture(prompt) {
  return new Promise((resolve) => {
    const pass = (event) => {
      if (event.target.closest && event.target.closest(pageControls)) return;
      if (
        event.type === 'keydown' &&
        ['Tab', 'Shift', 'Control', 'Alt', 'Meta'].includes(event.key)
      )
        return;
      window.removeEventListener('click', pass);
      window.removeEventListener('keydown', pass);
      prompt.hidden = true;
      if (window.Module.murkUnlockAudio) window.Module.murkUnlockAudio();
      resolve();
    };
    window.addEventListener('click', pass);
    window.addEventListener('keydown', pass);
  });
}
