// Past games: the hall of fame the program keeps (Module.murkHall reads it), shown by the bar's
// "Past games" panel with each entry's Watch, Download and link, and the ended game's own entry,
// place and line to share on the ended page.
import { offerLink } from './game-link.js';
import { watch } from './replay.js';
import { download } from './transfer.js';

const element = (id) => document.getElementById(id);
const count = (number) => number.toLocaleString('en-US');
const endings = {
  killed: (entry) => 'killed on depth ' + entry.depth + (entry.killer ? ' by ' + entry.killer : ''),
  won: () => 'won',
  quit: (entry) => 'quit on depth ' + entry.depth,
};
const ending = (entry) => (endings[entry.ending] || endings.quit)(entry);

// One line to share: the dungeon (today's by its date, any other by its seed) and how it went.
export function shareLine(entry) {
  const dungeon = entry.today ? 'the dungeon of ' + entry.when.slice(0, 10) : 'seed ' + entry.seed;
  return (
    'Murkhollow, ' +
    dungeon +
    ': ' +
    ending(entry) +
    ' with ' +
    count(entry.experience) +
    ' experience, ' +
    entry.treasures +
    ' of 6 treasures, ' +
    count(entry.turns) +
    ' turns'
  );
}

const described = (entry) =>
  entry.place +
  '. ' +
  entry.name +
  ', ' +
  ending(entry) +
  '; deepest ' +
  entry.deepest +
  ', ' +
  count(entry.experience) +
  ' experience, ' +
  entry.treasures +
  ' of 6 treasures, ' +
  count(entry.turns) +
  ' turns; ' +
  entry.when.replace('T', ' ').replace('Z', ' UTC') +
  (entry.today ? ", today's dungeon" : '') +
  (entry.loaded ? ', from a saved game' : '');

const hall = () => window.Module && window.Module.murkHall;
const fileName = (entry) => 'murkhollow-' + entry.id + '.mrkrec';

function button(text, action) {
  const made = Object.assign(document.createElement('button'), { type: 'button' });
  made.textContent = text;
  made.addEventListener('click', action);
  return made;
}

function entryRow(entry) {
  const row = document.createElement('li');
  row.dataset.id = entry.id;
  const text = document.createElement('span');
  text.textContent = described(entry);
  const recording = () => hall().recording(entry);
  row.append(
    text,
    button('Watch', () => watch(new File([recording()], fileName(entry)))),
    button('Download', () => download(recording(), fileName(entry))),
  );
  offerLink(row, fileName(entry), recording);
  return row;
}

function fill(panel) {
  const list = panel.querySelector('ol');
  const said = panel.querySelector('p');
  list.replaceChildren();
  if (!hall() || !hall().ready()) {
    said.textContent = 'The past games show once the game has started.';
    return;
  }
  const entries = hall().entries();
  said.textContent = entries.length
    ? 'The best games first, then the latest: ' + entries.length + ' kept.'
    : 'No game has ended in this browser yet.';
  list.append(...entries.map(entryRow));
}

// The bar's "Past games" button and the panel it shows between the game and the bar.
export function connectPastGames() {
  const panel = Object.assign(document.createElement('section'), { id: 'past-games' });
  panel.setAttribute('aria-label', 'Past games');
  panel.hidden = true;
  panel.append(document.createElement('p'), document.createElement('ol'));
  element('files').after(panel);
  const toggle = button('Past games', () => {
    panel.hidden = !panel.hidden;
    toggle.setAttribute('aria-expanded', String(!panel.hidden));
    if (!panel.hidden) fill(panel);
  });
  toggle.id = 'past-games-toggle';
  toggle.setAttribute('aria-expanded', 'false');
  element('files-toggle').before(toggle);
}

let endedEntry = null;

// The game that has just ended, once the program has added it: its entry and place on the ended
// page, and its kept recording and line for the ended page's link.
export function showEndedEntry(id, entries) {
  endedEntry = entries.find((entry) => entry.id === id) || null;
  if (!endedEntry) return;
  const said = Object.assign(document.createElement('p'), { id: 'ended-entry' });
  said.textContent =
    endedEntry.name +
    ', ' +
    ending(endedEntry) +
    ': number ' +
    endedEntry.place +
    ' of ' +
    entries.length +
    ' in the past games.';
  element('ended').querySelector('p').after(said);
}

export const endedRecording = () => endedEntry && hall().recording(endedEntry);
export const endedShareLine = () => (endedEntry ? shareLine(endedEntry) : '');
