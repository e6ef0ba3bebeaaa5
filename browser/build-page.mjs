// Writes the page into the web build, once the program, the pack, the songs and the desktop icon
// are there: the page's modules and style, the offline worker with the build's list of files, the
// web app manifest and its icons, and index.html with the controls section of README.md as HTML (so
// the page's full controls never drift from the README's). Every file the page fetches is asked
// for with the build's content id, a hash of all of them and of the scripts that make them, so a
// returning player's browser never mixes a new file with an old one from its cache.
// Usage: node build-page.mjs README.md PAGE_FOLDER OUTPUT_FOLDER
import { createHash } from 'node:crypto';
import { existsSync, readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { readPng, scaledPng } from './app-icons.mjs';

const [readmePath, pageFolder, output] = process.argv.slice(2);
const readme = readFileSync(readmePath, 'utf8');
const template = readFileSync(join(pageFolder, 'index.html'), 'utf8');
const worker = 'offline-worker.js';
// The desktop icon, which the web build copies from the native build's generated files.
const iconPath = join(output, 'murkhollow.png');
if (!existsSync(iconPath)) throw new Error(`${iconPath} is missing: the web build copies it`);

// The page's own files, copied as they are but for the content id in their imports.
const pageFiles = readdirSync(pageFolder)
  .filter((name) => name.endsWith('.js') || name.endsWith('.css'))
  .sort();
const songs = readdirSync(join(output, 'sounds'))
  .filter((name) => name.endsWith('.ogg'))
  .sort()
  .map((name) => join('sounds', name));
const program = ['murkhollow.js', 'murkhollow.wasm', 'files.tar.gz', 'rest.tar.gz', 'songs.json'];
const hash = createHash('sha256');
for (const file of pageFiles) hash.update(file).update(readFileSync(join(pageFolder, file)));
for (const file of [...program, ...songs, 'murkhollow.png']) {
  hash.update(file).update(readFileSync(join(output, file)));
}
hash.update(template).update(readme);
// The scripts that make the page: a change to them may write other files from the same inputs.
for (const script of ['build-page.mjs', 'app-icons.mjs']) {
  hash.update(script).update(readFileSync(new URL(script, import.meta.url)));
}
const build = hash.digest('hex').slice(0, 16);

for (const file of pageFiles.filter((name) => name !== worker)) {
  const text = readFileSync(join(pageFolder, file), 'utf8');
  const versioned = file.endsWith('.js')
    ? text.replace(/(from '\.\/[\w-]+\.js)'/g, `$1?v=${build}'`)
    : text;
  writeFileSync(join(output, file), versioned);
}

// What an installed page is called and shows: the game's name, its icon, dark, and landscape.
const icon = readPng(readFileSync(iconPath));
const iconSizes = [192, 512];
const iconFile = (size) => `icon-${size}.png`;
for (const size of iconSizes) writeFileSync(join(output, iconFile(size)), scaledPng(icon, size));
writeFileSync(
  join(output, 'manifest.webmanifest'),
  JSON.stringify(
    {
      name: 'Murkhollow',
      short_name: 'Murkhollow',
      start_url: './',
      scope: './',
      display: 'standalone',
      orientation: 'landscape',
      background_color: '#000000',
      theme_color: '#111111',
      icons: iconSizes.map((size) => ({
        src: `${iconFile(size)}?v=${build}`,
        sizes: `${size}x${size}`,
        type: 'image/png',
      })),
    },
    null,
    2,
  ) + '\n',
);

const start = readme.indexOf('\n## Controls\n');
if (start < 0) throw new Error('README.md has no "## Controls" section');
const end = readme.indexOf('\n## ', start + 1);
const section = readme
  .slice(start + 1, end < 0 ? undefined : end)
  .trim()
  .split('\n');

const escape = (text) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
const inline = (text) =>
  escape(text)
    .replace(/`([^`]+)`/g, '<kbd>$1</kbd>')
    .replace(/\*\*([^*]+)\*\*/g, '<strong>$1</strong>');
const cells = (line) =>
  line
    .replace(/^\||\|$/g, '')
    .split('|')
    .map((cell) => cell.trim());

const html = [];
let paragraph = [];
const endParagraph = () => {
  if (paragraph.length) html.push('<p>' + inline(paragraph.join(' ')) + '</p>');
  paragraph = [];
};
for (let n = 0; n < section.length; n++) {
  const line = section[n];
  if (line.startsWith('## ')) {
    endParagraph();
    html.push('<h2>' + inline(line.slice(3)) + '</h2>');
  } else if (line.startsWith('|')) {
    endParagraph();
    const head = cells(line);
    n++; // the line of dashes under the head
    const rows = [];
    while (n + 1 < section.length && section[n + 1].startsWith('|')) rows.push(cells(section[++n]));
    html.push(
      '<table><tr>' + head.map((cell) => '<th>' + inline(cell) + '</th>').join('') + '</tr>',
      ...rows.map(
        (row) => '<tr>' + row.map((cell) => '<td>' + inline(cell) + '</td>').join('') + '</tr>',
      ),
      '</table>',
    );
  } else if (line.trim() === '') {
    endParagraph();
  } else {
    paragraph.push(line.trim());
  }
}
endParagraph();

// Every module main.js imports, however deeply, for the page to ask for at once.
const imported = (file, found = new Set()) => {
  for (const [, name] of readFileSync(join(pageFolder, file), 'utf8').matchAll(
    /from '\.\/([\w-]+\.js)'/g,
  )) {
    if (!found.has(name)) imported(name, found.add(name));
  }
  return found;
};
const modulePreloads = ['main.js', ...imported('main.js')]
  .map((file) => `<link rel="modulepreload" href="${file}?v=BUILD">`)
  .join('\n');

writeFileSync(
  join(output, 'index.html'),
  template
    .replace('<!-- controls -->', html.join('\n'))
    .replace('<!-- module preloads -->', modulePreloads)
    .replace(/\?v=BUILD/g, '?v=' + build),
);

// The offline worker, written last: it keeps every file above whole, the page first, and each
// song once played, each checked against its SHA-256.
const sha256 = (file) =>
  createHash('sha256')
    .update(readFileSync(join(output, file)))
    .digest('hex');
const served = (files) => files.map((file) => [`${file}?v=${build}`, sha256(file)]);
const kept = served([
  'index.html',
  ...pageFiles.filter((name) => name !== worker),
  ...program,
  'manifest.webmanifest',
  ...iconSizes.map(iconFile),
]);
// Each line of the worker that the build fills in, and what it becomes.
const fillIn = (text, line, filled) => {
  if (!text.includes(line)) throw new Error(`${worker} no longer has the line "${line}"`);
  return text.replace(line, filled);
};
let filled = readFileSync(join(pageFolder, worker), 'utf8');
filled = fillIn(filled, "const build = 'BUILD';", `const build = '${build}';`);
filled = fillIn(filled, 'const buildFiles = [];', `const buildFiles = ${JSON.stringify(kept)};`);
filled = fillIn(filled, 'const songs = [];', `const songs = ${JSON.stringify(served(songs))};`);
writeFileSync(join(output, worker), filled);
