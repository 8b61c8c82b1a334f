// SPDX-License-Identifier: MIT
// The browser game in headless Chromium: the site's sizes, the browser's start, the load from
// navigation to the first pass, the pass rate and the CPU the page costs (all of Chromium's
// processes) over 10 s, waiting and with a figure walking.
//   WANDER_NODE_MODULES=build-web/npm/node_modules node bench/web-measure.mjs build-web/site [LOADS]
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { launch, open, serve, until } from '../tests/web/harness.mjs';
import { treeCpu } from './process-cpu.mjs';

const site = process.argv[2] || 'build-web/site';
const loads = Number(process.argv[3] || 5);
const seconds = 10;

for (const name of ['index.html', 'wander.js', 'wander.wasm', 'game.js', 'game.data']) {
  const bytes = fs.readFileSync(path.join(site, name));
  console.log(`${name}: ${bytes.length} bytes, ${zlib.gzipSync(bytes, { level: 9 }).length} gzipped`);
}

const server = await serve(site);
const starts = [];
const firstPasses = [];
for (let i = 0; i < loads; ++i) {
  const t0 = performance.now();
  const chromium = await launch();
  starts.push(performance.now() - t0);
  const { page } = await open(chromium.browser, server.url);
  await until(page, () => Module.passes >= 1);
  firstPasses.push(await page.evaluate(() => Module.firstPassMs));
  await chromium.close();
}
const range = (a) => `${Math.min(...a).toFixed(0)}-${Math.max(...a).toFixed(0)} ms`;
console.log(`browser start: ${range(starts)}; navigation to the first pass: ${range(firstPasses)}`);

const chromium = await launch();
const { page } = await open(chromium.browser, server.url);
const pid = chromium.browser.process().pid;
for (const mode of ['waiting', 'walking']) {
  await until(page, () => Module.passes >= 50);
  if (mode === 'walking') {
    await page.keyboard.press('ArrowRight');
    const now = await page.evaluate(() => Module.passes);
    await until(page, (n) => Module.passes >= n + 50, now);
  }
  const cpu0 = treeCpu(pid);
  const start = await page.evaluate(() => ({ t: performance.now(), passes: Module.passes }));
  await until(page, (a) => performance.now() - a.t >= a.ms, { t: start.t, ms: 1000 * seconds },
              1000 * (seconds + 5));
  const end = await page.evaluate(() => ({ t: performance.now(), passes: Module.passes }));
  const cpu1 = treeCpu(pid);
  const wall = (end.t - start.t) / 1000;
  console.log(`${mode}: ${((end.passes - start.passes) / wall).toFixed(2)} passes a second; ` +
              `CPU ${(((cpu1 - cpu0) / wall) * 100).toFixed(1)}% of one core (all Chromium processes)`);
}
await chromium.close();
server.close();
