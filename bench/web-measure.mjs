// SPDX-License-Identifier: MIT
// The browser game in headless Chromium: the site's sizes, the browser's start, the load from
// navigation to the first pass, the pass rate and the CPU the page costs (all of Chromium's
// processes) over 10 s, waiting and with a figure walking.
//   WANDER_NODE_MODULES=build-web/npm/node_modules node bench/web-measure.mjs build-web/site [LOADS]
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { launch, open, serve, until } from '../tests/web/harness.mjs';

const site = process.argv[2] || 'build-web/site';
const loads = Number(process.argv[3] || 5);
const seconds = 10;

for (const name of ['index.html', 'wander.js', 'wander.wasm', 'game.js', 'game.data']) {
  const bytes = fs.readFileSync(path.join(site, name));
  console.log(`${name}: ${bytes.length} bytes, ${zlib.gzipSync(bytes, { level: 9 }).length} gzipped`);
}

// CPU seconds (user + system) of a process and all its descendants, from /proc.
function treeCpu(root) {
  const hz = 100;  // CLK_TCK on Linux
  const children = new Map();
  const ticks = new Map();
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      const parent = Number(fields[1]);
      if (!children.has(parent)) children.set(parent, []);
      children.get(parent).push(Number(entry));
      ticks.set(Number(entry), Number(fields[11]) + Number(fields[12]));
    } catch { /* the process ended meanwhile */ }
  }
  let total = 0;
  const todo = [root];
  while (todo.length > 0) {
    const pid = todo.pop();
    total += ticks.get(pid) || 0;
    todo.push(...(children.get(pid) || []));
  }
  return total / hz;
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
