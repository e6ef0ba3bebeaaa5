// The start gate: the game waits for a click, a tap or a key, the gesture that lets the browser
// play sound, so the title's first thunder and jingle are heard.

const pageControls = 'input, textarea, select, button, a[href]';
// The touch controls' buttons are the game's keys: a tap on one is a start gesture.
const gameButtons = '#pad button, #commands button';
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

// Shows the prompt and resolves on the player's first gesture outside the page's own controls (a
// tap on the touch controls counts), which hides the prompt and unlocks the game's sound. The
// prompt shows only from here on, so a click that the page could not yet take is never invited.
export function waitForStartGesture(prompt) {
  return new Promise((resolve) => {
    const pass = (event) => {
      const target = event.target.closest ? event.target : null;
      if (target && target.closest(pageControls) && !target.closest(gameButtons)) return;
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
      resolve();
      // Made inside the gesture, as browsers ask. Sound that cannot start is reported by the
      // runtime, which unlocks it again before the game starts and stops the start with the reason.
      try {
        if (window.Module.murkUnlockAudio) window.Module.murkUnlockAudio();
      } catch {
        // Said by the runtime.
      }
    };
    window.addEventListener('click', pass);
    window.addEventListener('keydown', pass);
    prompt.hidden = false;
  });
}
