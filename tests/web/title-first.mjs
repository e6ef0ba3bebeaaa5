// The title before the rest: the page shows the title from the title's pack alone and plays its
// song, a key on the title waits for the rest of the pictures and effects, and every effect of the
// desktop game then starts playing in the page, read from the audio layer's count of effects
// started.
import { readdirSync } from 'node:fs';
import { poll, stats, visit, waitFor, waitForTitle } from './game.mjs';
import { serve } from './site.mjs';

// The test server's case: the rest is held back until the test lets it go.
const lateRest = { 'rest-late': { held: ['rest.tar.gz'] } };

// Loads each effect from the game's folder by the name the game asks for it, starts it through the
// audio layer as the game's mixer does, and answers with the names that did not start. The
// runtime's scope (its state and file system) is the page's global scope.
const playEveryEffect = (names) =>
  new Promise((resolve) => {
    const { murk, FS } = globalThis;
    const started = Module.murkStats.soundsStarted;
    const failed = names.filter((name) => {
      const path = `${murk.home}/sounds/${name}.wav`;
      if (!FS.analyzePath(path).exists) return true;
      return !murk.audio.samplePlay(murk.audio.sampleLoad(FS.readFile(path)));
    });
    const end = performance.now() + 20000;
    const poll = () => {
      if (Module.murkStats.soundsStarted - started >= names.length || performance.now() > end) {
        resolve({ failed, started: Module.murkStats.soundsStarted - started });
      } else setTimeout(poll, 20);
    };
    poll();
  });

// Runs in the session on a server of its own (a fresh origin); effectsFolder holds the desktop's
// WAV effects, whose names the page must answer; check(ok, what) records each result.
export async function checkTitleFirst(session, siteFolder, effectsFolder, check) {
  const effects = readdirSync(effectsFolder)
    .filter((name) => name.endsWith('.wav'))
    .map((name) => name.slice(0, -'.wav'.length));
  const site = await serve(siteFolder, { cases: lateRest });
  try {
    const page = new URL('rest-late/', site.url).href;
    await visit(session, page);
    const title = await waitForTitle(session);
    check(title.restLoaded === 0, 'the title shows before the rest of the files has arrived');
    await waitFor(session, 'the game to wait on the title', () => Module.murkStats.waitingForKey);
    // The one round of the browser test that plays a song as the build made it: the others play
    // songs of a few seconds (short-songs.mjs).
    const seconds = await waitFor(
      session,
      'the title song to play',
      () => globalThis.murk.music.source?.buffer?.duration,
    ).catch(() => 0);
    check(seconds > 60, `the title's song is decoded whole and plays (${Math.round(seconds)} s)`);
    // The key is pressed once the rest is on its way, held by the server.
    await poll('the page to ask for the rest of the files', () =>
      site.requests(page, 'rest.tar.gz'),
    );
    await session.press('Space');
    const held = await stats(session);
    check(
      held.keyWaits === title.keyWaits && held.waitingForKey,
      'a key on the title waits while the rest of the files is on its way',
    );
    site.release('rest-late');
    await waitFor(
      session,
      'the game to take the key',
      (count) => Module.murkStats.waitingForKey && Module.murkStats.keyWaits > count,
      held.keyWaits,
    );
    const menu = await stats(session);
    check(menu.restLoaded > 0, 'with the rest in place the key leaves the title');
    const { failed, started } = await session.evaluate(playEveryEffect, effects);
    check(
      effects.length === 24 && failed.length === 0 && started === effects.length,
      `every effect of the desktop game starts in the page (${started} of ${effects.length}` +
        (failed.length ? `; not: ${failed.join(', ')})` : ')'),
    );
  } finally {
    // Left before its server stops, which would cut the page's downloads short.
    await visit(session, 'about:blank').catch(() => {});
    await site.stop();
  }
}
