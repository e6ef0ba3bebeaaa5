// WebKitGTK's MiniBrowser on a private Xvfb display, driven by selenium-webdriver through Debian's
// WebKitWebDriver (classic WebDriver).
import { spawn } from 'node:child_process';
import { closeSync, existsSync, openSync, readdirSync, readFileSync } from 'node:fs';
import { writeFile } from 'node:fs/promises';
import { createServer } from 'node:net';
import { Builder, Capabilities, Key } from 'selenium-webdriver';
import { endedWithTest } from './children.mjs';
import { within } from './time-limit.mjs';

// MiniBrowser ships inside libwebkit2gtk under the machine's multiarch folder.
function miniBrowser() {
  if (process.env.MINIBROWSER) return process.env.MINIBROWSER;
  for (const folder of readdirSync('/usr/lib').filter((name) => name.includes('-linux-'))) {
    const path = `/usr/lib/${folder}/webkit2gtk-4.1/MiniBrowser`;
    if (existsSync(path)) return path;
  }
  throw new Error('MiniBrowser not found: install webkit2gtk-driver');
}

// The test's key names as WebDriver key points; a single character stands for itself.
const keyPoints = {
  Space: Key.SPACE,
  Enter: Key.ENTER,
  Escape: Key.ESCAPE,
  Backspace: Key.BACK_SPACE,
  Tab: Key.TAB,
  ArrowLeft: Key.ARROW_LEFT,
  ArrowRight: Key.ARROW_RIGHT,
  ArrowUp: Key.ARROW_UP,
  ArrowDown: Key.ARROW_DOWN,
  Home: Key.HOME,
  End: Key.END,
  PageUp: Key.PAGE_UP,
  PageDown: Key.PAGE_DOWN,
  F11: Key.F11,
  F12: Key.F12,
};

// The X screen: large enough for the widest window the tests ask for (1920 CSS pixels of page)
// with the browser's own toolbar and frame around it.
const screenSize = '2400x1500';

// Starts an X server on the first free display; resolves with the server and its display name.
function startXvfb() {
  const server = spawn(
    'Xvfb',
    ['-displayfd', '3', '-nolisten', 'tcp', '-screen', '0', `${screenSize}x24`],
    {
      stdio: ['ignore', 'ignore', 'ignore', 'pipe'],
    },
  );
  return new Promise((resolve, reject) => {
    server.on('error', reject);
    server.on('exit', (code) => reject(new Error('Xvfb stopped: ' + code)));
    server.stdio[3].once('data', (number) =>
      resolve({ server, display: ':' + String(number).trim() }),
    );
  });
}

function stopped(child) {
  if (child.exitCode !== null || child.signalCode !== null) return Promise.resolve();
  return new Promise((resolve) => {
    child.once('exit', resolve);
    child.kill();
  });
}

function freePort() {
  return new Promise((resolve, reject) => {
    const probe = createServer().listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
    probe.on('error', reject);
  });
}

// Polls the driver's status until it answers, for up to ten seconds.
async function driverReady(url) {
  const deadline = Date.now() + 10000;
  for (;;) {
    const ready = await fetch(url + '/status', { signal: AbortSignal.timeout(1000) }).then(
      (response) => response.ok,
      () => false,
    );
    if (ready) return;
    if (Date.now() > deadline) throw new Error('WebKitWebDriver did not start');
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

// Classic WebDriver reports no console messages or errors from the page, so each document gets a
// recorder as soon as its load has finished: errors thrown before that are not seen.
function recordFaults() {
  if (window.murkTestFaults) return;
  const faults = (window.murkTestFaults = []);
  // The one notice a browser raises as an error without any script failing: a resize it could
  // not report in the frame it happened, which it reports in the next. WebKit raises it now and
  // then as a panel opens and the window's scrollbar comes or goes beside the stage.
  const notice = /^ResizeObserver loop completed with undelivered notifications/;
  window.addEventListener('error', (event) => {
    if (!notice.test(event.message)) faults.push('page error: ' + event.message);
  });
  window.addEventListener('unhandledrejection', (event) => {
    if (!event.defaultPrevented) faults.push('unhandled rejection: ' + event.reason);
  });
  const consoleError = console.error;
  console.error = (...args) => {
    faults.push('console error: ' + args.join(' '));
    consoleError.apply(console, args);
  };
}

const takeFaults = () => (window.murkTestFaults ? window.murkTestFaults.splice(0) : []);

// Runs fn(arg) in the page and hands back its (awaited) value or its error.
const asyncScript = (fn) => `const done = arguments[arguments.length - 1];
Promise.resolve().then(() => (${fn})(arguments[0])).then(
  (value) => done({ value }),
  (error) => done({ error: String((error && error.stack) || error) }),
);`;

// Where the driver's and the browser's messages go, in the profile.
const logOf = (profile) => profile + '/webkit.log';

// A session bus of the browser's own. Without one, each of WebKit's page processes looks for it
// again and again, and GLib's setuid check on that way aborts the process now and then (see
// pageCrashes); once connected, a process keeps its connection. Resolves with the bus's daemon and
// address.
function startSessionBus() {
  const daemon = spawn('dbus-daemon', ['--session', '--nofork', '--print-address=1'], {
    stdio: ['ignore', 'pipe', 'ignore'],
  });
  return new Promise((resolve, reject) => {
    daemon.on('error', reject);
    daemon.on('exit', (code) => reject(new Error('dbus-daemon stopped: ' + code)));
    daemon.stdout.once('data', (address) => resolve({ daemon, address: String(address).trim() }));
  });
}

// An X server, a session bus, the driver and a MiniBrowser session on them; everything stopped if
// any step fails.
async function startSession(profile, proxyPort) {
  const { server: xvfb, display } = await within(10000, 'starting Xvfb', startXvfb());
  const bus = await within(10000, 'starting a session bus', startSessionBus()).catch(
    async (error) => {
      await stopped(xvfb);
      throw error;
    },
  );
  const port = await freePort();
  // Every host but the test server's goes through the proxy. It is given as the system's setting,
  // which GLib's libproxy reads from these variables: as a session capability, its noProxy list
  // made MiniBrowser 2.50 crash as it started (in webkit_network_proxy_settings_new) about one
  // start in four, and the driver then waited for it until the start's time limit.
  const proxy = `http://127.0.0.1:${proxyPort}`;
  // MiniBrowser's automation sessions keep their data in memory; HOME and the XDG folders point
  // into the profile all the same, so nothing of the user's is read or written.
  const environment = {
    ...process.env,
    http_proxy: proxy,
    https_proxy: proxy,
    no_proxy: '127.0.0.1,localhost',
    DISPLAY: display,
    DBUS_SESSION_BUS_ADDRESS: bus.address,
    HOME: profile,
    XDG_CACHE_HOME: profile + '/cache',
    XDG_CONFIG_HOME: profile + '/config',
    XDG_DATA_HOME: profile + '/data',
  };
  // The driver's and the browser's messages go to a log in the profile, shown when a start fails.
  const logPath = logOf(profile);
  const log = openSync(logPath, 'a');
  const driverProcess = spawn('WebKitWebDriver', ['--port=' + port], {
    env: environment,
    stdio: ['ignore', log, log],
  });
  closeSync(log);
  // The profile folder is removed afterwards, so the browser's processes must be gone by then.
  // A test that stops early takes them down with it, and MiniBrowser goes with its display.
  const processes = [driverProcess, xvfb, bus.daemon].map(endedWithTest);
  const stopAll = () => Promise.all(processes.map(stopped));
  try {
    await driverReady(`http://127.0.0.1:${port}`);
    const capabilities = new Capabilities({
      browserName: 'MiniBrowser',
      'webkitgtk:browserOptions': { binary: miniBrowser(), args: ['--automation'] },
      proxy: { proxyType: 'system' },
    });
    const builder = new Builder()
      .usingServer(`http://127.0.0.1:${port}`)
      .withCapabilities(capabilities);
    const driver = await within(20000, 'opening a MiniBrowser session', builder.build());
    await driver.manage().setTimeouts({ script: 60000, pageLoad: 60000 });
    return { driver, stopAll };
  } catch (error) {
    await stopAll();
    const lines = readFileSync(logPath, 'utf8').trim().split('\n').slice(-5).join(' | ');
    throw new Error(error.message + (lines ? ' (log: ' + lines + ')' : ''));
  }
}

// Should MiniBrowser die as it starts, the driver waits for it for ever: such a start is given up
// and made once more, and said so on stderr.
async function startSessionOnceMore(profile, proxyPort) {
  for (let attempt = 1; ; attempt++) {
    try {
      return await startSession(profile, proxyPort);
    } catch (error) {
      if (attempt === 4) throw error;
      console.error('webkit: starting again: ' + error.message);
    }
  }
}

// WebDriver sizes the browser's window, toolbar and frame included: the window is sized, the page's
// own size measured, and the window grown or shrunk by the difference until the page is the asked
// size. WebKit's device pixels per CSS pixel cannot be set through WebDriver.
async function fitWindow(driver, { width, height, ratio = 1 }) {
  if (ratio !== 1)
    throw new Error('WebKit cannot be given ' + ratio + ' device pixels per CSS pixel');
  let outer = { width, height };
  for (let attempt = 0; attempt < 4; attempt++) {
    await driver
      .manage()
      .window()
      .setRect({ x: 0, y: 0, ...outer });
    const inner = await driver.executeScript('return [innerWidth, innerHeight];');
    if (inner[0] === width && inner[1] === height) return;
    outer = { width: outer.width + width - inner[0], height: outer.height + height - inner[1] };
  }
  throw new Error(`WebKit's page could not be made ${width}x${height}`);
}

export async function openWebKit({ profile, proxyPort }) {
  const { driver, stopAll } = await startSessionOnceMore(profile, proxyPort);
  const faults = [];
  let current = await driver.getWindowHandle();
  const tab = (handle) => {
    const focus = async () => {
      if (current !== handle) await driver.switchTo().window(handle);
      current = handle;
    };
    const evaluate = async (fn, arg) => {
      await focus();
      const result = await driver.executeAsyncScript(
        asyncScript(fn),
        arg === undefined ? null : arg,
      );
      if (result && result.error) throw new Error(result.error);
      return result ? result.value : undefined;
    };
    const leave = async () => faults.push(...(await evaluate(takeFaults).catch(() => [])));
    const arrive = () => evaluate(recordFaults);
    return {
      goto: async (url) => {
        await leave();
        await focus();
        await driver.get(url);
        await arrive();
      },
      reload: async () => {
        await leave();
        await focus();
        await driver.navigate().refresh();
        await arrive();
      },
      back: async () => {
        await leave();
        await focus();
        await driver.navigate().back();
        await arrive();
      },
      evaluate,
      press: async (key) => {
        await focus();
        const point = keyPoints[key] || key;
        await driver.actions().keyDown(point).keyUp(point).perform();
      },
      screenshot: async (path) => {
        await focus();
        await writeFile(path, await driver.takeScreenshot(), 'base64');
      },
      setViewport: (size) => focus().then(() => fitWindow(driver, size)),
      close: async () => {
        await leave();
        await focus();
        await driver.close();
      },
      leave,
    };
  };
  const tabs = [tab(current)];
  return {
    ...tabs[0],
    newTab: async () => {
      await driver.switchTo().newWindow('tab');
      current = await driver.getWindowHandle();
      tabs.push(tab(current));
      return tabs.at(-1);
    },
    faults: () => faults,
    // MiniBrowser says so in its log when a page's web process has died; WebKitWebDriver then
    // answers "session deleted because of page crash or hang". WebKitGTK 2.50 now and then stops
    // one on an assertion of its own (an invalid opcode in libwebkit2gtk), or GLib does: its
    // setuid check on the way to the session bus reads errno after getauxval() and aborts on
    // "Interrupted system call", which JavaScriptCore's thread-suspend signal leaves there (once
    // per page process now that the browser has a session bus of its own, not at every look for
    // one). Each death is told with the errors the browser's processes logged before it.
    pageCrashes: () => {
      const crashes = [];
      let said = [];
      for (const line of readFileSync(logOf(profile), 'utf8').split('\n')) {
        if (line.includes('WebProcess CRASHED')) {
          crashes.push([...said.slice(-3), line.trim()].join(' / '));
          said = [];
        } else if (/ERROR|CRITICAL/.test(line)) said.push(line.trim());
      }
      return crashes;
    },
    close: async () => {
      for (const open of tabs) await open.leave();
      await driver.quit().catch(() => {});
      await stopAll();
    },
  };
}
