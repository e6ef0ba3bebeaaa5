// The start gate: the game waits for a click, a tap or a key, the gesture that lets the browser
// play sound, so the title's first thunder and jingle are heard.

const pageControls = 'input, textarea, select, button, a[href]';
const ignoredKeys = ['Tab', 'Shift', 'Control', 'Alt', 'AltGraph', 'Meta', 'CapsLock'];
const scrollingKeys = [
  'ArrowUp',
  'ArrowDown',
  'ArrowLeft',
  'ArrowRight',
  'PageUp',
  'PageDown',
  'Home',
  'End',
  'Enter',
];

// Shows the prompt and resolves on the player's first gesture outside the page's own controls,
// which hides the prompt and unlocks the game's sound. The prompt shows only from here on, so a
// click that the page could not yet take is never invited.
export function waitForStartGesture(prompt) {
  return new Promise((resolve) => {
    const pass = (event) => {
      if (event.target.closest && event.target.closest(pageControls)) return;
      if (event.type === 'keydown') {
        // Moving the focus and the browser's own shortcuts are no start.
        if (ignoredKeys.includes(event.key) || event.ctrlKey || event.altKey || event.metaKey)
          return;
        // Space and the arrows would scroll the page as well.
        if (event.key.length === 1 || scrollingKeys.includes(event.key)) event.preventDefault();
      }
      window.removeEventListener('click', pass);
      window.removeEventListener('keydown', pass);
      prompt.hidden = true;
      if (window.Module.murkUnlockAudio) window.Module.murkUnlockAudio();
      resolve();
    };
    window.addEventListener('click', pass);
    window.addEventListener('keydown', pass);
    prompt.hidden = false;
  });
}
