// The touch controls: an eight-way pad with Enter and Esc, the play screen's commands, a text
// field that brings up the device's keyboard for letters, digits and names, and taps on the
// picture: on a listed line they answer with its letter, elsewhere they are "any key". Each
// control presses the game key it names through the runtime.
import { listedAnswer } from './listed-lines.js';

// [DOM code, DOM key, label, what it does], row by row around Enter in the middle.
const padKeys = [
  ['Home', 'Home', '↖', 'north-west'],
  ['ArrowUp', 'ArrowUp', '↑', 'north'],
  ['PageUp', 'PageUp', '↗', 'north-east'],
  ['ArrowLeft', 'ArrowLeft', '←', 'west'],
  ['Enter', 'Enter', 'OK', 'Enter'],
  ['ArrowRight', 'ArrowRight', '→', 'east'],
  ['End', 'End', '↙', 'south-west'],
  ['ArrowDown', 'ArrowDown', '↓', 'south'],
  ['PageDown', 'PageDown', '↘', 'south-east'],
  ['Escape', 'Escape', 'Esc', 'Escape'],
];

// [key, what it does] for the play screen's commands.
const commandKeys = [
  ['g', 'pick up'],
  ['i', 'inventory'],
  ['o', 'open'],
  ['b', 'bash'],
  ['s', 'search'],
  ['D', 'disarm'],
  ['c', 'scan'],
  ['t', 'fire'],
  ['z', 'zap'],
  ['d', 'dodge'],
  ['p', 'sheet'],
  ['v', 'improve'],
  ['x', 'map'],
  ['?', 'help'],
  ['W', 'save'],
  ['R', 'load'],
];

const press = (code, key) => {
  if (window.Module && window.Module.murkPress) window.Module.murkPress(code, key);
};

function makeButton(label, description, onPress) {
  const button = document.createElement('button');
  button.type = 'button';
  button.setAttribute('aria-label', description);
  const big = document.createElement('span');
  big.textContent = label;
  button.append(big);
  if (description !== label) {
    const small = document.createElement('small');
    small.textContent = description;
    button.append(small);
  }
  // The button never keeps the focus, so a keyboard's keys still go to the game.
  button.addEventListener('pointerdown', (event) => event.preventDefault());
  button.addEventListener('click', () => {
    button.blur();
    onPress();
  });
  return button;
}

// Characters typed into the field go to the game one by one, and the field stays empty; Enter,
// Backspace and Esc go as those keys. A word still being composed (by a phone's predictive
// keyboard) is sent once it is finished.
function connectTypingField(field) {
  const sendTyped = () => {
    for (const character of field.value) press('', character);
    field.value = '';
  };
  field.addEventListener('keydown', (event) => {
    if (['Enter', 'Backspace', 'Escape'].includes(event.key) && !event.isComposing) {
      event.preventDefault();
      sendTyped();
      press(event.key, event.key);
    }
  });
  field.addEventListener('input', (event) => {
    if (event.inputType === 'deleteContentBackward') {
      field.value = '';
      press('Backspace', 'Backspace');
    } else if (!event.isComposing) {
      sendTyped();
    }
  });
  field.addEventListener('compositionend', sendTyped);
}

// The text field is made when first asked for: a page with a text field has Chromium ask its
// autofill server about it, which a player who never types through it should not cost.
function typingField(panel) {
  let field = document.getElementById('typing');
  if (field) return field;
  field = document.createElement('input');
  Object.assign(field, { id: 'typing', type: 'text', placeholder: 'type here', spellcheck: false });
  field.setAttribute('aria-label', 'Type letters, digits or a name for the game');
  for (const name of ['autocomplete', 'autocapitalize', 'autocorrect']) {
    field.setAttribute(name, 'off');
  }
  field.setAttribute('enterkeyhint', 'enter');
  panel.append(field);
  connectTypingField(field);
  return field;
}

export function buildTouchControls({ pad, commands }) {
  for (const [code, key, label, description] of padKeys) {
    pad.append(makeButton(label, description, () => press(code, key)));
  }
  // Focusing the field is what brings up a phone's or tablet's keyboard.
  const keyboard = makeButton('abc', 'type', () => typingField(commands).focus());
  keyboard.id = 'keyboard';
  pad.append(keyboard);
  for (const [key, description] of commandKeys) {
    commands.append(makeButton(key, description, () => press('', key)));
  }
}

// The game's text grid: 80 columns and 60 rows of 8x8 cells on the 640x480 picture.
const textColumns = 80;
const textRows = 60;

// The text of a row (1-based) of the shown picture, as the game printed it; '' before the game
// runs. Reading it is a plain read of the program's memory, safe while the game waits for a key.
function shownRowText(row) {
  const program = window.Module;
  if (!program || !program._murk_shown_row || !program.HEAPU8) return '';
  const start = program._murk_shown_row(row);
  return String.fromCharCode(...program.HEAPU8.subarray(start, start + textColumns));
}

// The keys a tap on the picture presses: the answer of the listed line under it, or Space.
function keysOfTap(canvas, event) {
  const box = canvas.getBoundingClientRect();
  const column = Math.floor(((event.clientX - box.left) / box.width) * textColumns);
  const row = Math.floor(((event.clientY - box.top) / box.height) * textRows) + 1;
  return listedAnswer(shownRowText(row), column) || ' ';
}

// Shows or hides the controls: shown at first where the main pointer is a finger, and switched by
// the page's "Touch controls" button. While they show, a tap on a listed line of the picture
// answers with its letter, and a tap anywhere else is "any key" (Space).
export function connectTouchMode({ game, toggle, canvas, onChange }) {
  let shown = window.matchMedia('(pointer: coarse)').matches;
  const apply = () => {
    game.classList.toggle('touch', shown);
    toggle.setAttribute('aria-pressed', String(shown));
    onChange();
  };
  toggle.addEventListener('click', () => {
    toggle.blur();
    shown = !shown;
    apply();
  });
  canvas.addEventListener('click', (event) => {
    if (!shown) return;
    for (const key of keysOfTap(canvas, event)) press(key === ' ' ? 'Space' : '', key);
  });
  apply();
}
