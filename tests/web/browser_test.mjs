// SPDX-License-Identifier: MIT
// The game in a headless Chromium, one case a run:
//   node browser_test.mjs --case=NAME --site=SITE --sim=WANDER_SIM --game=GAME_DIR
//        [--package=FOLDER holding another game.js and game.data] [--expect-fault=FOLDER]
// Every case also fails on a console error, a page error or a failed request.
import { check, compareWithSim as compareWithSimOf, reading, runCase, samePixels, simulate,
         until } from './harness.mjs';

const options = Object.fromEntries(process.argv.slice(2).map((a) => a.replace(/^--/, '').split('=')));

const compareWithSim = (readings, presses) => compareWithSimOf(options, readings, presses);

const passesAtLeast = (n) => Module.passes >= n;

// Counts the animation frames from now on, and the passes seen at each.
async function watchFrames(page) {
  await page.evaluate(() => {
    window.frameLog = [];
    const log = () => {
      window.frameLog.push(Module.passes);
      requestAnimationFrame(log);
    };
    requestAnimationFrame(log);
  });
}

const cases = {
  // The first frames, read straight off the page's canvas, are wander-sim's pictures.
  'first-frames': async ({ page }) => {
    const readings = [];
    for (const n of [1, 2, 5, 30]) {
      await until(page, passesAtLeast, n);
      readings.push(await reading(page));
    }
    check(readings.every((r) => r.presses.length === 0), 'presses without a key');
    compareWithSim(readings, []);
  },

  // 50 passes a second, measured by the page's own clock over 5 seconds.
  'pass-rate': async ({ page }) => {
    await until(page, passesAtLeast, 10);
    await page.evaluate(() => {
      window.longestGap = 0;
      let last = performance.now();
      const log = (now) => {
        window.longestGap = Math.max(window.longestGap, now - last);
        last = now;
        requestAnimationFrame(log);
      };
      requestAnimationFrame(log);
    });
    const start = await page.evaluate(() => ({ t: performance.now(), passes: Module.passes }));
    await until(page, (t) => performance.now() - t >= 5000, start.t);
    const end = await page.evaluate(() => ({ t: performance.now(), passes: Module.passes,
                                             gap: window.longestGap }));
    const rate = ((end.passes - start.passes) * 1000) / (end.t - start.t);
    console.log(`pass rate: ${rate.toFixed(2)} a second; longest gap between frames ` +
                `${end.gap.toFixed(1)} ms`);
    check(Math.abs(rate - 50) <= 1, `${rate.toFixed(2)} passes a second, not 50 (the longest ` +
          `gap between frames was ${end.gap.toFixed(1)} ms; over 80 ms passes are dropped)`);
  },

  // ArrowRight spawns a figure, Backspace gives it up: the page then shows and sounds what
  // wander-sim shows and sounds for the same presses.
  'arrow-right': async ({ page }) => {
    await until(page, passesAtLeast, 5);
    await page.keyboard.press('ArrowRight');
    await until(page, () => Module.presses.length > 0);
    const pressed = (await reading(page)).presses[0].pass;
    await until(page, passesAtLeast, pressed + 80);
    const after = await reading(page);
    check(after.presses.length === 1 && after.presses[0].right === 1,
          `one Right press, not ${JSON.stringify(after.presses)}`);
    compareWithSim([after], after.presses);
    const without = simulate(options.sim, options.game, [], [after.passes - 1]);
    check(!samePixels(after.pixels, without.pictures.get(after.passes - 1)),
          'the picture is the same without the press: no figure appeared');
    // Backspace is the give-up key; whatever it does then, the sim does the same.
    await page.keyboard.press('Backspace');
    await until(page, () => Module.presses.length > 1);
    const gaveUp = (await reading(page)).presses[1].pass;
    await until(page, passesAtLeast, gaveUp + 30);
    const last = await reading(page);
    check(last.presses.length === 2 && last.presses[1].giveup === 1,
          `one Backspace press, not ${JSON.stringify(last.presses)}`);
    compareWithSim([last], last.presses);
    // The sound of all those passes (a new game, a spawn, a landing, ...) is wander-sim's too.
    const heard = simulate(options.sim, options.game, last.presses, [], last.passes);
    check(heard.status === 0, `wander-sim --audio failed: ${heard.stderr}`);
    check(heard.sound === last.sound, `the page's sound hashes to ${last.sound}, ` +
          `wander-sim's to ${heard.sound}`);
  },

  // A held key's auto-repeat is no press; letting go and pressing again is the next one.
  'auto-repeat': async ({ page }) => {
    await until(page, passesAtLeast, 5);
    await page.keyboard.down('ArrowLeft');
    for (let i = 0; i < 5; ++i) await page.keyboard.down('ArrowLeft');  // repeats
    await until(page, () => Module.presses.length > 0);
    const held = (await reading(page)).passes;
    await until(page, passesAtLeast, held + 5);
    await page.keyboard.up('ArrowLeft');
    let r = await reading(page);
    check(r.presses.length === 1 && r.presses[0].left === 1,
          `holding Left counted ${JSON.stringify(r.presses)}`);
    await page.keyboard.press('ArrowLeft');
    await until(page, () => Module.presses.length > 1);
    r = await reading(page);
    check(r.presses.reduce((sum, p) => sum + p.left, 0) === 2, 'the second press was not seen');
  },

  // W A S D are the arrows; P pauses (presses made meanwhile are dropped) and goes on, and
  // leaving the page pauses too.
  'wasd-pause': async ({ page }) => {
    await until(page, passesAtLeast, 5);
    await page.keyboard.press('KeyD');
    await until(page, () => Module.presses.length > 0);
    let r = await reading(page);
    check(r.presses.length === 1 && r.presses[0].right === 1, `D counted ${JSON.stringify(r.presses)}`);
    const stillFor = async (frames) => {
      const before = (await reading(page)).passes;
      await watchFrames(page);
      await until(page, (n) => window.frameLog.length >= n, frames);
      return (await reading(page)).passes === before;
    };
    await until(page, passesAtLeast, r.passes + 10);
    await page.keyboard.press('KeyP');
    check(await stillFor(20), 'the passes went on after P');
    const paused = await reading(page);
    const game = simulate(options.sim, options.game, paused.presses, [paused.passes - 1]);
    check(!samePixels(paused.pixels, game.pictures.get(paused.passes - 1)),
          'the page shows the game\'s own frame, not the paused picture');
    await page.keyboard.press('ArrowLeft');
    await page.keyboard.press('KeyP');
    await until(page, passesAtLeast, paused.passes + 10);
    r = await reading(page);
    check(r.presses.length === 1, `a press during the pause reached the game: ${JSON.stringify(r.presses)}`);
    await page.evaluate(() => window.dispatchEvent(new Event('blur')));
    check(await stillFor(20), 'the passes went on after the page lost the focus');
    await page.keyboard.press('KeyP');
    await until(page, passesAtLeast, r.passes + 10);
  },

  // A long gap between frames (a hidden tab, a stalled machine) is not made up at once.
  'stalled-tab': async ({ page }) => {
    await until(page, passesAtLeast, 10);
    await watchFrames(page);
    await until(page, () => window.frameLog.length >= 10);
    await page.evaluate(() => {
      const end = performance.now() + 1500;
      while (performance.now() < end) { /* the page's thread is held: no frames */ }
    });
    await until(page, () => window.frameLog.length >= 80);
    const log = await page.evaluate(() => window.frameLog);
    let most = 0;
    for (let i = 1; i < log.length; ++i) most = Math.max(most, log[i] - log[i - 1]);
    check(most <= 4, `${most} passes in one frame after the gap`);
  },

  // Holding Escape stops the passes and says so; the button starts a new game.
  'escape': async ({ page }) => {
    await until(page, passesAtLeast, 5);
    await page.keyboard.down('Escape');
    await page.waitForSelector('#notice:not([hidden])', { timeout: 5000 });
    const stopped = (await reading(page)).passes;
    await watchFrames(page);
    await until(page, () => window.frameLog.length >= 20);
    check((await reading(page)).passes === stopped, 'the passes went on after Escape');
    check(await page.$eval('#screen', (c) => c.hidden), 'the picture is still shown');
    await page.keyboard.up('Escape');
    await Promise.all([page.waitForNavigation(), page.click('#again')]);
    await until(page, passesAtLeast, 5);
  },

  // M and the furthest level done are kept in the browser's storage, as the desktop keeps its
  // files: after a reload the sound is still off, and PageDown before the first spawn goes up
  // to the level after the furthest done, no further.
  'keeps-progress': async ({ page }) => {
    await until(page, passesAtLeast, 5);
    check(!(await page.evaluate(() => Module.muted)), 'a fresh page starts muted');
    await page.keyboard.press('KeyM');
    await until(page, () => Module.muted);
    const settings = await page.evaluate(() => localStorage.getItem('wander/settings.ini'));
    check(/^mute = on$/m.test(settings || ''), `M was not saved: ${JSON.stringify(settings)}`);
    const key = await page.evaluate(() => Module.levelKey);
    check(/^[0-9a-f]{16}$/.test(key || ''), `no level list key: ${JSON.stringify(key)}`);
    await page.evaluate((k) => localStorage.setItem('wander/progress.ini',
                                                  `[furthest_level_done]\n${k} = 2\n`), key);
    await page.reload();
    await until(page, passesAtLeast, 5);
    check(await page.evaluate(() => Module.muted), 'the sound came back on after a reload');
    check(await page.evaluate(() => Module.level) === 1, 'the game did not start at level 1');
    for (let i = 0; i < 5; ++i) await page.keyboard.press('PageDown');
    await until(page, () => Module.level === 3);
    const later = (await reading(page)).passes;
    await until(page, passesAtLeast, later + 10);
    check(await page.evaluate(() => Module.level) === 3, 'PageDown went past the reach');
  },

  // A gamepad of the Gamepad API's standard mapping steers as the desktop's pad does: the
  // D-pad's right spawns a figure going right, the south button jumps it.
  'gamepad': async ({ page }) => {
    await until(page, passesAtLeast, 5);
    await page.evaluate(() => {
      const pad = { id: 'test pad', index: 0, connected: true, mapping: 'standard', timestamp: 0,
                    axes: [0, 0, 0, 0],
                    buttons: Array.from({ length: 17 }, () => ({ pressed: false, value: 0 })) };
      window.testPad = pad;
      navigator.getGamepads = () => [pad];
      const connected = new Event('gamepadconnected');
      connected.gamepad = pad;
      window.dispatchEvent(connected);
    });
    const press = async (button, count) => {
      await page.evaluate((b) => { window.testPad.buttons[b] = { pressed: true, value: 1 }; }, button);
      await until(page, (n) => Module.presses.length >= n, count);
      await page.evaluate((b) => { window.testPad.buttons[b] = { pressed: false, value: 0 }; }, button);
    };
    await press(15, 1);  // the D-pad's right
    let r = await reading(page);
    check(r.presses[0].right === 1, `the D-pad's right counted ${JSON.stringify(r.presses)}`);
    await until(page, passesAtLeast, r.passes + 30);  // the figure lands and walks
    await press(0, 2);  // south
    await until(page, passesAtLeast, (await reading(page)).passes + 5);
    r = await reading(page);
    check(r.presses.length === 2 && r.presses[1].up === 1,
          `the south button counted ${JSON.stringify(r.presses)}`);
    compareWithSim([r], r.presses);
  },

  // A broken game folder shows the game's own message, the one wander-sim gives, on the page.
  'fault': async ({ page }) => {
    await page.waitForSelector('#fault:not([hidden])', { timeout: 10000 });
    const shown = await page.$eval('#fault', (e) => e.textContent);
    const sim = simulate(options.sim, options['fault-dir'], [], [0]);
    check(sim.status !== 0, 'wander-sim accepted the broken folder');
    const expected = sim.stderr.trim().split(options['fault-dir']).join('/game');
    check(shown === expected, `the page says "${shown}", wander-sim "${expected}"`);
    check(await page.$eval('#screen', (c) => c.hidden), 'the blank picture is still shown');
  },
};

runCase(cases);
