// The page under test, served from its build folder on 127.0.0.1 by the page's own server.
import { spawn } from 'node:child_process';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const repository = join(dirname(fileURLToPath(import.meta.url)), '..', '..');

// Serves the folder on a free port; resolves with the server's address and a way to stop it.
export function serve(folder) {
  return new Promise((resolve, reject) => {
    const server = spawn(
      process.execPath,
      [join(repository, 'browser', 'serve.mjs'), folder, '0'],
      {
        stdio: ['ignore', 'pipe', 'inherit'],
      },
    );
    server.on('error', reject);
    // A test that stops early (an exception, process.exit, Ctrl+C) takes the server down with it.
    process.on('exit', () => server.kill());
    for (const signal of ['SIGINT', 'SIGTERM']) process.once(signal, () => process.exit(130));
    server.stdout.once('data', (line) =>
      resolve({ url: String(line).trim(), stop: () => server.kill() }),
    );
  });
}
