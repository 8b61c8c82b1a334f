// SPDX-License-Identifier: MIT
// The page around the game in a headless Chromium, one case a run: touch controls on a phone,
// none on a desktop, the loading screen, the message from a file, whole device pixels at any
// density, and the game offline after one visit.
//   node page_test.mjs --case=NAME --site=SITE --sim=WANDER_SIM --game=GAME_DIR
// Every case also fails on a console error, a page error or a failed request.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';

import { check, compareWithSim, decodePng, reading, runCase, samePixels, simulate,
         until } from './harness.mjs';

const options = Object.fromEntries(process.argv.slice(2).map((a) => a.replace(/^--/, '').split('=')));

const passesAtLeast = (n) => Module.passes >= n;
const kPadKeys = ['ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown'];
const kSmallKeys = ['KeyP', 'Backspace', 'KeyM'];

const phone = (width, height) => async (page) => {
  await page.setViewport({ width, height, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
};

function rectOf(page, selector) {
  return page.$eval(selector, (e) => {
    const r = e.getBoundingClientRect();
    return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width,
             height: r.height, shown: getComputedStyle(e).display !== 'none' && r.width > 0,
             label: e.getAttribute('aria-label') };
  });
}

const overlap = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;

// Fingers on the touch screen, by id, as the browser's own touch input: a touch start lists
// every finger down, a touch end the finger lifted.
async function fingers(page) {
  const cdp = await page.createCDPSession();
  const down = new Map();
  const points = (ids) => ids.map((id) => ({ id, x: down.get(id).x, y: down.get(id).y }));
  return {
    put: async (id, at) => {
      down.set(id, at);
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: points([...down.keys()]) });
    },
    lift: async (id) => {
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: points([id]) });
      down.delete(id);
    },
  };
}

async function centreOf(page, key) {
  const r = await rectOf(page, `[data-key="${key}"]`);
  return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
}

// The buttons show beside or below the game, thumb-sized, labelled and clear of the picture;
// a tap on Right plays the first level to its end, as the key does in wander-sim.
async function phoneLayoutAndTap({ page }) {
  await until(page, passesAtLeast, 5);
  const game = await rectOf(page, '#screen');
  const viewport = page.viewport();
  check(game.shown && game.right <= viewport.width && game.bottom <= viewport.height,
        `the game is not wholly on the screen: ${JSON.stringify(game)}`);
  for (const key of [...kPadKeys, ...kSmallKeys]) {
    const r = await rectOf(page, `[data-key="${key}"]`);
    check(r.shown, `no ${key} button shows`);
    check(r.label, `the ${key} button has no label`);
    check(!overlap(r, game), `the ${key} button covers the game: ${JSON.stringify(r)}`);
    check(r.left >= 0 && r.top >= 0 && r.right <= viewport.width && r.bottom <= viewport.height,
          `the ${key} button is off the screen: ${JSON.stringify(r)}`);
    check(r.width >= 48 && r.height >= 48, `the ${key} button is ${r.width}x${r.height}`);
  }
  check(!(await rectOf(page, '#controls')).shown, 'the keyboard help shows on a phone');

  // A tap on the picture is a pointer press at its picture pixel, for the menus.
  const pixel = { x: 150, y: 100 };
  await page.touchscreen.tap(game.left + ((pixel.x + 0.5) * game.width) / 200,
                             game.top + ((pixel.y + 0.5) * game.height) / 150);
  const tap = await page.evaluate(() => ({ at: Module.pointer, tapped: Module.tapped }));
  check(tap.tapped === 1 && tap.at && tap.at.x === pixel.x && tap.at.y === pixel.y,
        `a tap on picture pixel (${pixel.x}, ${pixel.y}) gave ${JSON.stringify(tap)}`);

  const at = await centreOf(page, 'ArrowRight');
  await page.touchscreen.tap(at.x, at.y);
  await until(page, () => Module.presses.length > 0);
  const pressed = (await reading(page)).presses[0].pass;
  const done = pressed + 420;
  await until(page, passesAtLeast, done, 30000);
  const after = await reading(page);
  check(after.presses.length === 1 && after.presses[0].right === 1,
        `one tap on Right is not one Right press: ${JSON.stringify(after.presses)}`);
  compareWithSim(options, [after], after.presses);
  const sim = simulate(options.sim, options.game, after.presses, [], after.passes, true);
  const levels = new Set(sim.trace.map((line) => line.level));
  check(sim.trace.some((line) => line.gamestate === 2),
        `wander-sim says the first level was not done by pass ${after.passes - 1}`);
  console.log(`a tap at pass ${pressed}; the levels seen: ${[...levels].join(', ')}`);
}

const cases = {
  // No file of the site names a folder of the machine that built it.
  'no-machine-path': async () => {
    const folders = [path.resolve(options.site, '..'),
                     path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..')];
    for (const name of fs.readdirSync(options.site)) {
      const text = fs.readFileSync(path.join(options.site, name)).toString('latin1');
      for (const folder of folders) {
        check(!text.includes(folder), `${name} names the folder ${folder}`);
      }
    }
  },

  // The page opens on the title: nothing plays until a tap on "Play" starts the first level.
  'title-tap': {
    prepare: phone(844, 390),
    url: (u) => u,
    body: async ({ page }) => {
      await until(page, () => typeof Module.levelKey === 'string');
      check(!(await reading(page)).passes, 'the game plays behind its title');
      // "Play" is the title's first line: its middle is picture pixel (100, 58).
      const game = await rectOf(page, '#screen');
      await page.touchscreen.tap(game.left + (100.5 * game.width) / 200,
                                 game.top + (58.5 * game.height) / 150);
      await until(page, passesAtLeast, 5);
      check(await page.evaluate(() => Module.level) === 1, 'Play did not start level 1');
    },
  },

  'phone-portrait': { prepare: phone(390, 844), body: phoneLayoutAndTap },
  'phone-landscape': { prepare: phone(844, 390), body: phoneLayoutAndTap },

  // Right held by one finger while another taps Up twice: one Right press, a jump and a spin
  // jump, where wander-sim puts them for the same presses.
  'two-fingers': {
    prepare: phone(390, 844),
    body: async ({ page }) => {
      await until(page, passesAtLeast, 5);
      const touch = await fingers(page);
      const right = await centreOf(page, 'ArrowRight');
      const up = await centreOf(page, 'ArrowUp');
      await touch.put(1, right);
      await until(page, () => Module.presses.length > 0);
      const spawned = (await reading(page)).passes;
      await until(page, passesAtLeast, spawned + 100);  // walking on the ground by then
      for (let n = 1; n <= 2; ++n) {
        await touch.put(2, up);
        await until(page, (count) => Module.presses.reduce((s, p) => s + p.up, 0) >= count, n);
        await touch.lift(2);
      }
      const jumped = (await reading(page)).passes;
      await until(page, passesAtLeast, jumped + 10);
      await touch.lift(1);
      const after = await reading(page);
      const total = (key) => after.presses.reduce((s, p) => s + p[key], 0);
      check(total('right') === 1 && total('up') === 2 && total('left') === 0,
            `Right held and Up tapped twice gave ${JSON.stringify(after.presses)}`);
      compareWithSim(options, [after], after.presses);
      const sim = simulate(options.sim, options.game, after.presses, [], after.passes, true);
      const secondUp = after.presses.filter((p) => p.up > 0).at(-1).pass;
      check(sim.trace[secondUp].players[0].action === 2,
            `no spin jump after the second Up (pass ${secondUp}): ` +
            `${JSON.stringify(sim.trace[secondUp].players)}`);
    },
  },

  // A desktop without a touch screen shows the keyboard's help and no touch button.
  'desktop': async ({ page }) => {
    await until(page, passesAtLeast, 5);
    for (const key of [...kPadKeys, ...kSmallKeys]) {
      check(!(await rectOf(page, `[data-key="${key}"]`)).shown, `the ${key} button shows`);
    }
    check((await rectOf(page, '#controls')).shown, 'no keyboard help');
    const game = await rectOf(page, '#screen');
    const help = await rectOf(page, '#controls');
    check(!overlap(game, help), 'the keyboard help covers the game');
  },

  // On a slow network the game's name and a moving progress bar show before the game's data
  // has arrived, and the game starts once it has.
  'loading': {
    prepare: async (page) => {
      const cdp = await page.createCDPSession();
      await cdp.send('Network.enable');
      // About 50 KB a second: the data takes seconds to come.
      await cdp.send('Network.emulateNetworkConditions', {
        offline: false, latency: 100, downloadThroughput: 50 * 1024, uploadThroughput: 50 * 1024 });
    },
    body: async ({ page }) => {
      await page.waitForSelector('#loading:not([hidden])', { timeout: 10000 });
      const title = await page.$eval('#loading h1', (e) => e.textContent);
      check(title === 'wander', `the loading screen says "${title}"`);
      await until(page, () => {
        const share = Number(document.getElementById('bar').getAttribute('aria-valuenow'));
        return share > 0 && share < 100 && Module.passes === 0;
      }, undefined, 30000);
      await until(page, passesAtLeast, 1, 60000);
      check(await page.$eval('#loading', (e) => e.hidden), 'the loading screen stays');
    },
  },

  // Opened as a file, the page says why it cannot run and what to do, and asks for nothing.
  'file': {
    url: (_, o) => `file://${path.resolve(o.site, 'index.html')}`,
    body: async ({ page }) => {
      await page.waitForSelector('#fault:not([hidden])', { timeout: 10000 });
      const shown = await page.$eval('#fault', (e) => e.textContent);
      check(shown.includes('open this page through a web server, not as a file') &&
            shown.includes('make serve-web'), `the page says "${shown}"`);
      check(await page.$eval('#loading', (e) => e.hidden), 'the loading screen stays');
    },
  },

  // At each density the picture on the screen is the game's, every game pixel a square of
  // the same whole number of device pixels (a window of an odd size, so that centring it
  // falls between device pixels unless the page keeps to them).
  'device-pixels': async ({ page }) => {
    await until(page, passesAtLeast, 5);
    await page.keyboard.press('KeyP');  // the paused picture stays still
    for (const ratio of [1, 1.5, 2, 3]) {
      await page.setViewport({ width: 778, height: 556, deviceScaleFactor: ratio });
      await until(page, (r) => document.getElementById('screen').dataset.ratio === String(r), ratio);
      const picture = (await reading(page)).pixels;
      const game = await rectOf(page, '#screen');
      const shot = decodePng(Buffer.from(await page.screenshot({ type: 'png' })));
      const factor = Math.round((game.width * ratio) / 200);
      const x0 = Math.round(game.left * ratio);
      const y0 = Math.round(game.top * ratio);
      check(factor >= 1 && Math.abs(game.width * ratio - 200 * factor) < 0.05 &&
            Math.abs(game.left * ratio - x0) < 0.05 && Math.abs(game.top * ratio - y0) < 0.05,
            `at ${ratio} the game is not on whole device pixels: ${JSON.stringify(game)}`);
      const seen = Buffer.alloc(200 * 150 * 4 * factor * factor);
      const expected = Buffer.alloc(seen.length);
      let i = 0;
      for (let y = 0; y < 150 * factor; ++y) {
        for (let x = 0; x < 200 * factor; ++x, i += 4) {
          shot.pixels.copy(seen, i, ((y0 + y) * shot.width + x0 + x) * 4, ((y0 + y) * shot.width + x0 + x) * 4 + 4);
          picture.copy(expected, i, (Math.floor(y / factor) * 200 + Math.floor(x / factor)) * 4,
                       (Math.floor(y / factor) * 200 + Math.floor(x / factor)) * 4 + 4);
        }
      }
      if (!samePixels(seen, expected)) {
        for (let j = 0; j < seen.length; j += 4) {
          if (seen.readUInt32BE(j) !== expected.readUInt32BE(j)) {
            const p = j / 4;
            throw new Error(`at ${ratio} (x${factor}) device pixel (${p % (200 * factor)}, ` +
                            `${Math.floor(p / (200 * factor))}) of the game is ` +
                            `${seen.subarray(j, j + 4).toString('hex')}, not ` +
                            `${expected.subarray(j, j + 4).toString('hex')}`);
          }
        }
      }
    }
  },

  // After a finished level "Share this run" puts a link on the clipboard; the link plays the
  // same presses on the same passes, then says so. A link that is not a run of these levels
  // says why, and a new game starts.
  'share': async ({ page, url, address, browser }) => {
    await browser.defaultBrowserContext().overridePermissions(
      url.replace(/\/$/, ''), ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
    await until(page, passesAtLeast, 5);
    await page.keyboard.press('ArrowRight');
    await page.waitForSelector('#controls .share:not([hidden])', { timeout: 30000 });
    const played = await reading(page);
    await page.click('#controls .share');
    await until(page, () => document.querySelector('#controls .share').textContent === 'Link copied');
    const link = await page.evaluate(() => navigator.clipboard.readText());
    check(link.startsWith(`${address}#replay=`), `the clipboard holds "${link}"`);

    const replay = await browser.newPage();
    await replay.goto(link);
    await replay.waitForSelector('#notice:not([hidden])', { timeout: 30000 });
    const seen = await reading(replay);
    const ended = await replay.$eval('#ended', (e) => e.textContent);
    check(ended === 'The shared run has played.', `the replay ended with "${ended}"`);
    check(JSON.stringify(seen.presses) === JSON.stringify(played.presses),
          `the link played ${JSON.stringify(seen.presses)}, the run was ${JSON.stringify(played.presses)}`);
    compareWithSim(options, [seen], seen.presses);

    const encode = (text) => zlib.deflateRawSync(Buffer.from(text)).toString('base64url');
    for (const [hash, said] of [
      ['#replay=not*a*run', 'cannot be read'],
      [`#replay=${encode('levels 0123456789abcdef\nstart 1\n0 R\nend 50\n')}`, 'other levels'],
      [`#replay=${encode('0 R\n')}`, 'does not say which levels']]) {
      const other = await browser.newPage();
      await other.goto(address + hash);
      await until(other, passesAtLeast, 60);
      const note = await other.$eval('#note', (e) => (e.hidden ? '' : e.textContent));
      check(note.includes(said) && note.includes('A new game starts'), `${hash} said "${note}"`);
      check((await reading(other)).presses.length === 0, `${hash} played presses`);
      await other.close();
    }
  },

  // After one visit the game opens again with the server gone; a new build, once the page has
  // seen it, replaces the cached site.
  'offline': async ({ page, server }) => {
    await until(page, passesAtLeast, 5);
    const cached = await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      if (!navigator.serviceWorker.controller) {
        await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve));
      }
      return caches.keys();
    });
    check(cached.length === 1 && /^wander-[0-9a-f]{16}$/.test(cached[0]), `the caches: ${cached}`);
    // And it can be installed: Chromium finds nothing missing in the manifest.
    const cdp = await page.createCDPSession();
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    check(installabilityErrors.length === 0,
          `not installable: ${JSON.stringify(installabilityErrors)}`);
    server.close();
    await page.reload();
    await until(page, passesAtLeast, 5, 20000);
    check(await page.$eval('#fault', (e) => e.hidden), 'the page shows a fault offline');
  },

  // A file of the game that does not arrive is named, with what the server said.
  'lost-file': {
    prepare: async (page) => {
      await page.setRequestInterception(true);
      page.on('request', (request) => {
        if (request.url().endsWith('/game.data')) request.respond({ status: 404, body: '' });
        else request.continue();
      });
    },
    body: async ({ page, problems }) => {
      await page.waitForSelector('#fault:not([hidden])', { timeout: 10000 });
      const shown = await page.$eval('#fault', (e) => e.textContent);
      check(shown.startsWith('The game could not be loaded: game.data did not arrive: the server ' +
                             'answered 404'), `the page says "${shown}"`);
      check(await page.$eval('#loading', (e) => e.hidden), 'the loading screen stays');
      // The refused file itself is the one problem the page had (the browser tells it thrice).
      check(problems.every((p) => /game\.data$|Failed to load resource: .* 404/.test(p)),
            `the problems: ${problems}`);
      problems.length = 0;
    },
  },

  'new-build': async ({ page, server }) => {
    await until(page, passesAtLeast, 5);
    const old = await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      return caches.keys();
    });
    // Another build: the same site with another version, as a changed file gives.
    const next = fs.mkdtempSync(path.join(os.tmpdir(), 'wander-next-build-'));
    try {
      for (const name of fs.readdirSync(options.site)) fs.copyFileSync(path.join(options.site, name), path.join(next, name));
      const worker = fs.readFileSync(path.join(next, 'sw.js'), 'utf8');
      fs.writeFileSync(path.join(next, 'sw.js'), worker.replace(/wander-[0-9a-f]{16}/, 'wander-0123456789abcdef'));
      server.setSite(next);
      await page.reload();
      await until(page, passesAtLeast, 5);
      await page.waitForFunction(async () => {
        const names = await caches.keys();
        return names.length === 1 && names[0] === 'wander-0123456789abcdef';
      }, { polling: 100, timeout: 15000 });
      check(old.length === 1 && old[0] !== 'wander-0123456789abcdef', `the first build's caches: ${old}`);
    } finally {
      fs.rmSync(next, { recursive: true, force: true });
    }
  },
};

runCase(cases);
