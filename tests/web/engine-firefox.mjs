// Debian's Firefox ESR, driven by puppeteer-core over WebDriver BiDi.
import puppeteer from 'puppeteer-core';

// Firefox's own traffic switched off, on top of what puppeteer already sets; whatever still goes
// out is sent to the recording proxy (the test server on 127.0.0.1 is never proxied).
const quietPreferences = {
  'app.update.enabled': false,
  'browser.region.network.url': '',
  'browser.region.update.enabled': false,
  'browser.safebrowsing.provider.google4.updateURL': '',
  'browser.safebrowsing.provider.mozilla.updateURL': '',
  'browser.topsites.contile.enabled': false,
  'datareporting.usage.uploadEnabled': false,
  'dom.push.connection.enabled': false,
  'extensions.blocklist.enabled': false,
  'extensions.systemAddon.update.enabled': false,
  'geo.provider.network.url': '',
  'media.gmp-gmpopenh264.enabled': false,
  'media.gmp-manager.url': '',
  'network.captive-portal-service.enabled': false,
  'network.connectivity-service.enabled': false,
  'network.dns.disablePrefetch': true,
  'network.predictor.enabled': false,
  'network.prefetch-next': false,
  'network.trr.mode': 5,
  'security.OCSP.enabled': 0,
  'security.remote_settings.crlite_filters.enabled': false,
  'security.remote_settings.intermediates.enabled': false,
  'services.settings.server': 'http://127.0.0.1:9/v1',
  'toolkit.telemetry.archive.enabled': false,
  'toolkit.telemetry.enabled': false,
  'toolkit.telemetry.server': '',
  'toolkit.telemetry.unified': false,
};

const proxyPreferences = (port) => ({
  'network.proxy.type': 1,
  'network.proxy.http': '127.0.0.1',
  'network.proxy.http_port': port,
  'network.proxy.ssl': '127.0.0.1',
  'network.proxy.ssl_port': port,
});

// Puppeteer's BiDi keyboard takes WebDriver key values: the space bar's is a space, and its
// "Enter" (U+E007) is the keypad's, so the main Enter key is sent as "Return" (U+E006).
const keyValues = { Space: ' ', Enter: '\uE006' };

// A tab: WebDriver BiDi's log events bring console errors, uncaught errors and unhandled
// rejections (puppeteer gives the last two as page errors); requests are not watched here.
function tab(page, faults) {
  // A load may take as long as any call of the harness (engines.mjs), not puppeteer's 30 s.
  page.setDefaultNavigationTimeout(60000);
  page.on('console', (message) => {
    const { url } = message.location();
    if (message.type() === 'error') {
      faults.push('console error: ' + message.text() + (url ? ` (${url})` : ''));
    }
  });
  page.on('pageerror', (error) => faults.push('page error: ' + error.message));
  return {
    goto: (url) => page.goto(url),
    reload: () => page.reload(),
    back: () => page.goBack(),
    evaluate: (fn, arg) => page.evaluate(fn, arg),
    press: (key) => page.keyboard.press(keyValues[key] || key),
    screenshot: (path) => page.screenshot({ path }),
    // BiDi's browsingContext.setViewport: the exact CSS size and device pixels per CSS pixel.
    setViewport: ({ width, height, ratio = 1 }) =>
      page.setViewport({ width, height, deviceScaleFactor: ratio }),
    close: () => page.close(),
  };
}

export async function openFirefox({ profile, proxyPort }) {
  const browser = await puppeteer.launch({
    browser: 'firefox',
    protocol: 'webDriverBiDi',
    executablePath: process.env.FIREFOX || '/usr/bin/firefox-esr',
    headless: true,
    userDataDir: profile,
    extraPrefsFirefox: { ...quietPreferences, ...proxyPreferences(proxyPort) },
    defaultViewport: { width: 1300, height: 1040 },
    timeout: 60000,
    env: { ...process.env, MOZ_REMOTE_SETTINGS_DEVTOOLS: '1' },
  });
  const faults = [];
  const [first] = await browser.pages();
  return {
    ...tab(first || (await browser.newPage()), faults),
    newTab: async () => tab(await browser.newPage(), faults),
    faults: () => faults,
    close: () => browser.close(),
  };
}
