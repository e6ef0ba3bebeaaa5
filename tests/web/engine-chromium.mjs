// Debian's Chromium, driven by playwright-core over the DevTools protocol.
import { writeFile } from 'node:fs/promises';
import { chromium } from 'playwright-core';

// Without the background-networking flags Chromium calls home, which the tests forbid. Even with
// them, Chromium 156 asks update.googleapis.com for an on-demand component and accounts.google.com
// about sign-in, and a text field that gets the focus has it ask content-autofill.googleapis.com
// about its form: the last three flags point those at a closed port on this machine.
export const flags = [
  '--headless',
  '--no-sandbox',
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--component-updater=url-source=http://127.0.0.1:9/',
  '--gaia-url=http://127.0.0.1:9/',
  '--autofill-server-url=http://127.0.0.1:9/',
];

// A tab: playwright reports its console errors, uncaught errors and unhandled rejections (both as
// page errors), and a crash; the browser reports every request to another host (openChromium).
function tab(page, faults, hosts) {
  // A load may take as long as any call of the harness (engines.mjs), not playwright's 30 s.
  page.setDefaultNavigationTimeout(60000);
  page.on('console', (message) => {
    // A failed load names its address only in the message's location.
    const { url } = message.location();
    // Chromium's own question for the icon of a document that names none (the style sheet the
    // planted faults are run on), which the test server does not have.
    if (message.type() === 'error' && !url.endsWith('/favicon.ico')) {
      faults.push('console error: ' + message.text() + (url ? ` (${url})` : ''));
    }
  });
  page.on('pageerror', (error) => faults.push('page error: ' + error.message));
  page.on('crash', () => faults.push('the page crashed'));
  // The page's size, emulated through DevTools as a device would be. The emulation holds for the
  // DevTools session and the page's process only, so the session stays open and the size is set
  // again after every load (a load from another site may start a new process).
  let metrics = null;
  let devTools = null;
  let touch = false;
  const emulate = async () => {
    if (!metrics) return;
    devTools ||= await page.context().newCDPSession(page);
    await devTools.send('Emulation.setDeviceMetricsOverride', metrics);
    await devTools.send('Emulation.setTouchEmulationEnabled', {
      enabled: touch,
      maxTouchPoints: touch ? 5 : 1,
    });
  };
  return {
    goto: async (url) => {
      hosts.add(new URL(url).host);
      await page.goto(url);
      await emulate();
    },
    reload: async () => {
      await page.reload();
      await emulate();
    },
    back: async () => {
      await page.goBack();
      await emulate();
    },
    evaluate: (fn, arg) => page.evaluate(fn, arg),
    press: (key) => page.keyboard.press(key),
    // Playwright's own screenshot puts back its own viewport, so an emulated size is shot through
    // the DevTools session that set it.
    screenshot: async (path) => {
      if (!metrics) return page.screenshot({ path });
      const { data } = await devTools.send('Page.captureScreenshot', { format: 'png' });
      await writeFile(path, data, 'base64');
    },
    // With touch, a touch screen's device: taps instead of a mouse, laid out as a phone's browser
    // lays out a page.
    setViewport: ({ width, height, ratio = 1, touch: touchScreen = false }) => {
      metrics = { width, height, deviceScaleFactor: ratio, mobile: touchScreen };
      touch = touchScreen;
      return emulate();
    },
    // A finger's tap at a point of the page, in CSS pixels (on a touch screen's device only).
    tap: async (x, y) => {
      for (const type of ['touchStart', 'touchEnd']) {
        await devTools.send('Input.dispatchTouchEvent', {
          type,
          touchPoints: type === 'touchStart' ? [{ x, y }] : [],
        });
      }
    },
    // Text as a device's keyboard puts it into the focused field, without key events.
    insertText: (text) => page.keyboard.insertText(text),
    close: () => page.close(),
  };
}

export async function openChromium({ profile, proxyPort }) {
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    args: [...flags, `--proxy-server=http://127.0.0.1:${proxyPort}`],
    viewport: { width: 1300, height: 1040 },
    timeout: 60000,
  });
  const faults = [];
  const hosts = new Set();
  // Every request is seen, not held: the proxy refuses other hosts, and a request to another port
  // of this machine is a fault all the same. Holding each one for the test to let it through cost
  // an eighth of Chromium's processor time.
  context.on('request', (request) => {
    const target = new URL(request.url());
    // A page being left may still fetch from its own host once the tab is sent to another, so
    // every host a tab was sent to is the tests' own.
    if (target.protocol.startsWith('http') && hosts.size && !hosts.has(target.host)) {
      faults.push('request left the host: ' + target.href);
    }
  });
  const first = context.pages()[0] || (await context.newPage());
  return {
    ...tab(first, faults, hosts),
    newTab: async () => tab(await context.newPage(), faults, hosts),
    faults: () => faults,
    close: () => context.close(),
    playwright: { context, page: first },
  };
}
