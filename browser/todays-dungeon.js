// Today's dungeon: one seed for each UTC day, the same for every player on every platform. The page
// offers it with a button and at the address ?today, which starts the program with --today; the
// program works out the same seed from the same date.

const fromAddress = 'today';
// The tests fix the date (?today&date=YYYY-MM-DD), and the program is told the same date, as the
// desktop's tests tell it with MURKHOLLOW_TODAY.
const fixedDate = 'date';
const datePattern = /^\d{4}-\d{2}-\d{2}$/;

// FNV-1a, 64 bits, over the ASCII text "Murkhollow YYYY-MM-DD", as an unsigned decimal number.
const offsetBasis = 14695981039346656037n;
const prime = 1099511628211n;
const mask = (1n << 64n) - 1n;

export function todaysSeed(date) {
  let hash = offsetBasis;
  for (const character of 'Murkhollow ' + date) {
    hash = ((hash ^ BigInt(character.charCodeAt(0))) * prime) & mask;
  }
  return hash.toString();
}

// Today's date in UTC, as YYYY-MM-DD.
export const utcDate = (now = new Date()) => now.toISOString().slice(0, 10);

// The date this page plays today's dungeon of, or '' when it plays another game.
export function requestedDate() {
  const query = new URLSearchParams(location.search);
  if (!query.has(fromAddress)) return '';
  const fixed = query.get(fixedDate);
  return fixed && datePattern.test(fixed) ? fixed : utcDate();
}

// Makes the program start today's dungeon when the address asks for it, of the page's date (so the
// two agree at midnight), and says above the game which it is. Returns the date, or '' when the
// page plays another game.
export function playTodaysDungeon(module) {
  const date = requestedDate();
  if (!date) return '';
  module.arguments = ['--today'];
  module.murkToday = date;
  const said = Object.assign(document.createElement('p'), { id: 'today' });
  said.setAttribute('role', 'status');
  said.textContent = "Today's dungeon: " + date + ', seed ' + todaysSeed(date) + '.';
  const play = document.getElementById('play');
  play.parentNode.insertBefore(said, play);
  document.title = "Murkhollow: today's dungeon";
  return date;
}

// The button that opens today's dungeon in this tab.
export function offerTodaysDungeon(container) {
  const button = document.createElement('button');
  button.type = 'button';
  button.className = 'todays-dungeon';
  button.textContent = "Today's dungeon";
  button.addEventListener('click', () => location.assign(location.pathname + '?' + fromAddress));
  container.append(button);
  return button;
}
