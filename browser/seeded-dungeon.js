// A dungeon chosen by its seed: the address ?seed=N starts the program with --seed N, as the
// desktop's option does, so a game can be played again from the seed its line to share names, and
// a recorded game's keys replayed by hand give its ending.

const fromAddress = 'seed';
// The desktop's option takes a whole number that fits in 64 bits.
const largest = (1n << 64n) - 1n;

// The seed the address asks for as the program reads it, '' when it asks for none, or null when
// the address names no seed a dungeon can have.
export function requestedSeed() {
  const query = new URLSearchParams(location.search);
  if (!query.has(fromAddress)) return '';
  const text = query.get(fromAddress);
  return /^\d{1,20}$/.test(text) && BigInt(text) <= largest ? BigInt(text).toString() : null;
}

// Makes the program start the dungeon of the address's seed and says above the game which it is;
// an address whose seed no dungeon has plays a dungeon of chance and says so. Returns the seed, or
// '' when the page plays another game.
export function playSeededDungeon(module) {
  const seed = requestedSeed();
  if (seed === '') return '';
  const said = Object.assign(document.createElement('p'), { id: 'seed' });
  said.setAttribute('role', 'status');
  if (seed === null) {
    said.textContent =
      'A seed is a whole number from 0 to ' + largest + ': this is a dungeon of chance instead.';
  } else {
    module.arguments = ['--seed', seed];
    said.textContent = 'The dungeon of seed ' + seed + '.';
  }
  const play = document.getElementById('play');
  play.parentNode.insertBefore(said, play);
  return seed || '';
}
