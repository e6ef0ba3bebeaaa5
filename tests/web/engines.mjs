// One interface over the three browser engines the page is tested in: openEngine(name) gives a
// fresh browser whose first tab (and any from newTab) can goto, reload, go back, evaluate, press,
// screenshot and close; faults() lists what went wrong, whatever the engine's driver can report.
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { openChromium } from './engine-chromium.mjs';
import { openFirefox } from './engine-firefox.mjs';
import { openWebKit } from './engine-webkit.mjs';
import { openOffHostProxy } from './off-host-proxy.mjs';
import { within } from './time-limit.mjs';

const adapters = { chromium: openChromium, firefox: openFirefox, webkit: openWebKit };
export const engineNames = Object.keys(adapters);

// What the page itself fetched from any host but its own, as the page's resource timing lists it:
// the same check in every engine, made before the document is left.
function foreignRequests(host) {
  return performance
    .getEntriesByType('navigation')
    .concat(performance.getEntriesByType('resource'))
    .map((entry) => entry.name)
    .filter((name) => {
      const url = new URL(name);
      return !['data:', 'blob:', 'about:'].includes(url.protocol) && url.host !== host;
    });
}

// No driver call may hang a test: each fails after this long (a page load included).
const callLimitMs = 60000;

function limited(what, call) {
  return (...args) => within(callLimitMs, what, call(...args));
}

// Wraps a tab so that every call is limited in time and leaving its document (reload, goto,
// back, close) first checks its requests.
function guarded(raw, faults) {
  const tab = Object.fromEntries(
    Object.entries(raw).map(([name, call]) => [
      name,
      typeof call === 'function' ? limited(name, call) : call,
    ]),
  );
  let host = '';
  const check = async () => {
    if (!host) return;
    const foreign = await tab.evaluate(foreignRequests, host).catch((error) => {
      faults.push('the requests of the page could not be read: ' + error.message);
      return [];
    });
    faults.push(...foreign.map((url) => 'the page fetched from another host: ' + url));
  };
  return {
    ...tab,
    goto: async (url) => {
      await check();
      host = new URL(url).host;
      await tab.goto(url);
    },
    reload: async () => {
      await check();
      await tab.reload();
    },
    back: async () => {
      await check();
      await tab.back();
    },
    close: async () => {
      await check();
      host = '';
      await tab.close();
    },
    check,
  };
}

// profile: a folder the browser keeps its profile in (kept afterwards, so a second launch finds
// it again; WebKit's automation sessions keep nothing). Without one, a fresh folder is made and
// removed on close.
export async function openEngine(name, { profile } = {}) {
  const open = adapters[name];
  if (!open) throw new Error(`unknown engine ${name}: one of ${engineNames.join(', ')}`);
  const folder = profile || (await mkdtemp(join(tmpdir(), `murkhollow-${name}-`)));
  const proxy = await openOffHostProxy();
  let browser;
  try {
    // Each adapter limits its own start, so that one that gives up leaves no process behind.
    browser = await open({ profile: folder, proxyPort: proxy.port });
  } catch (error) {
    await proxy.close();
    if (!profile) await rm(folder, { recursive: true, force: true, maxRetries: 5 });
    throw error;
  }
  const ownFaults = [];
  const known = [];
  const taken = [0, 0, 0];
  const first = guarded(browser, ownFaults);
  const tabs = [first];
  return {
    name,
    ...first,
    newTab: async () => {
      tabs.push(guarded(await browser.newTab(), ownFaults));
      return tabs.at(-1);
    },
    // In the order they became known, so that a caller may take those after the ones it has seen.
    faults: () => {
      const sources = [
        browser.faults(),
        ownFaults,
        proxy.hosts.map((host) => 'the browser reached for another host: ' + host),
      ];
      for (const [n, source] of sources.entries()) {
        known.push(...source.slice(taken[n]));
        taken[n] = source.length;
      }
      return known;
    },
    // Each death of a page's process the browser has seen, as it told it (known of WebKit only).
    pageCrashes: () => browser.pageCrashes?.() ?? [],
    close: async () => {
      for (const tab of tabs) await tab.check();
      await browser.close();
      await proxy.close();
      if (!profile) await rm(folder, { recursive: true, force: true, maxRetries: 5 });
    },
    driver: browser,
  };
}
