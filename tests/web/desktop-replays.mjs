// The desktop game's headless replay of a recording, which the page's replays are compared with:
// worked out once for each recording and build of the game, and kept in the native build's folder
// for the other engines and test files of the run.
import { spawnSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import {
  mkdirSync,
  mkdtempSync,
  readFileSync,
  rmSync,
  statSync,
  truncateSync,
  writeFileSync,
} from 'node:fs';
import { join, resolve } from 'node:path';

// Replays the bytes as a file with `--replay FILE --headless --check` in a folder of its own:
// resolves with the end it reaches ({ keys, depth, hitPoints, experience, ending, divergence }) or
// the words of its refusal after the file's name ({ refusal }). size makes the file that long
// (sparse), for the size refusal.
export function desktopReplay(native, bytes, { size } = {}) {
  const game = resolve(native, 'murkhollow');
  const built = statSync(game);
  const key = createHash('sha256')
    .update(`${game} ${built.size} ${built.mtimeMs} ${size || 0}\n`)
    .update(bytes)
    .digest('hex');
  const kept = join(resolve(native), 'web-test-replays', key + '.json');
  try {
    return JSON.parse(readFileSync(kept, 'utf8'));
  } catch {
    // Not worked out yet in this build.
  }
  const work = mkdtempSync(join(resolve(native), 'web-test-replay-'));
  try {
    const file = join(work, 'game.mrkrec');
    writeFileSync(file, bytes);
    if (size) truncateSync(file, size);
    const run = spawnSync(game, ['--replay', file, '--headless', '--check'], {
      cwd: work,
      encoding: 'utf8',
    });
    const line = (name) => run.stdout.match(new RegExp(`^${name}: (.*)$`, 'm'))?.[1];
    const end =
      run.status === 2
        ? { refusal: run.stderr.trim().slice(`murkhollow: ${file} `.length) }
        : {
            keys: Number(line('keys')),
            depth: Number(line('depth')),
            hitPoints: Number(line('hit points')),
            experience: Number(line('experience')),
            ending: line('ending'),
            divergence: run.status === 0 ? '' : run.stdout.trim(),
          };
    mkdirSync(join(resolve(native), 'web-test-replays'), { recursive: true });
    writeFileSync(kept, JSON.stringify(end));
    return end;
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
}
