// The answer a tap on a listed line of the game's screen gives: the letter or number the line is
// listed under ("a: Dagger", "3 Body: ...", "12 (300) (dex) Dodge"), or the letter a command or
// menu entry shows in brackets ("e(x)amine", "(N)ew Game").

// A line's own label at the start of its entry: a letter or digit before ":" (an empty slot's
// line ends there), or a number of one
// or two digits before a word or a bracket. Longer numbers are amounts, never labels.
const entryLabel = /^(?:([a-z0-9]):(?: |$)|(\d{1,2}) (?=[A-Za-z(]))/;
// A key shown in brackets inside a word.
const bracketedKey = /\(([A-Za-z0-9])\)/;

// The entries of a row: runs of text apart from the next by two blanks or more, with the column
// (0-based) each starts at.
function entriesOf(text) {
  const entries = [];
  const pattern = /\S+(?: \S+)*/g;
  for (let match = pattern.exec(text); match; match = pattern.exec(text)) {
    entries.push({ start: match.index, text: match[0] });
  }
  return entries;
}

// The part of an entry listing several commands ("(e)val, e(x)amine, ...") that holds a column.
function commandAt(entry, column) {
  let start = entry.start;
  for (const part of entry.text.split(', ')) {
    if (column < start + part.length + 2) return part;
    start += part.length + 2;
  }
  return '';
}

// The keys (one or two characters) a tap on a row's 0-based column answers, or '' when the tap
// is on no listed line. A finger is wider than a character, so a tap one column beside an entry
// still counts as on it.
export function listedAnswer(text, column) {
  const entry = entriesOf(text).find(
    ({ start, text: words }) => column >= start - 1 && column <= start + words.length,
  );
  if (!entry) return '';
  const label = entryLabel.exec(entry.text);
  if (label) return label[1] || label[2];
  const bracketed = bracketedKey.exec(commandAt(entry, column));
  return bracketed ? bracketed[1] : '';
}
