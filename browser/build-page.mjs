// Writes the page into the web build: index.html with the controls section of README.md as HTML,
// so the page's full controls never drift from the README's.
// Usage: node build-page.mjs README.md browser/index.html out/index.html
import { readFileSync, writeFileSync } from 'node:fs';

const [readmePath, templatePath, outputPath] = process.argv.slice(2);
const readme = readFileSync(readmePath, 'utf8');
const template = readFileSync(templatePath, 'utf8');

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

writeFileSync(outputPath, template.replace('<!-- controls -->', html.join('\n')));
