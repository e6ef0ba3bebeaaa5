// Shared machinery of the browser test and the browser measurements: the page served on
// 127.0.0.1, Debian's Chromium driven by playwright-core, and waits on what the game reports.
import { spawn } from 'node:child_process';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const repository = join(dirname(fileURLToPath(import.meta.url)), '..', '..');

// Without the background-networking flags Chromium calls home, which this test forbids.
const chromiumFlags = [
  '--headless',
  '--no-sandbox',
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
];

// Serves the folder on a free port; resolves with the server's address and process.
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
    server.stdout.once('data', (line) => resolve({ url: String(line).trim(), server }));
  });
}

// A fresh browser (its own empty profile) with one page whose faults are collected: errors in
// its console, exceptions, and any request that leaves the serving host.
export async function openBrowser(url) {
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    args: chromiumFlags,
  });
  const context = await browser.newContext({ viewport: { width: 1300, height: 1040 } });
  const faults = [];
  const host = new URL(url).host;
  await context.route('**/*', (route) => {
    const target = new URL(route.request().url());
    if (target.protocol.startsWith('http') && target.host !== host) {
      faults.push('request left the host: ' + target.href);
      return route.abort();
    }
    return route.continue();
  });
  const page = await context.newPage();
  page.on('console', (message) => {
    if (message.type() === 'error') faults.push('console error: ' + message.text());
  });
  page.on('pageerror', (error) => faults.push('page error: ' + error.message));
  page.on('crash', () => faults.push('the page crashed'));
  return { browser, context, page, faults };
}

export const stats = (page) => page.evaluate(() => ({ ...Module.murkStats }));

// Loads the page and waits for the first frame: the title picture.
export async function load(page, url) {
  await page.goto(url);
  await page.waitForFunction(
    () => window.Module && Module.murkStats && Module.murkStats.presents > 0,
    null,
    {
      timeout: 30000,
    },
  );
}

// Presses keys one at a time, each time waiting for the game to sit down for the next key.
export async function press(page, ...keys) {
  for (const key of keys) {
    const before = (await stats(page)).keyWaits;
    await page.keyboard.press(key);
    await page.waitForFunction(
      (count) => Module.murkStats.waitingForKey && Module.murkStats.keyWaits > count,
      before,
      { timeout: 30000 },
    );
  }
}

// The canvas's pixels (RGBA) inside a rectangle.
export function canvasPixels(page, x, y, width, height) {
  return page.evaluate(
    ([x, y, width, height]) =>
      Array.from(
        document.getElementById('screen').getContext('2d').getImageData(x, y, width, height).data,
      ),
    [x, y, width, height],
  );
}
