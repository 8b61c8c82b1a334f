// SPDX-License-Identifier: MIT
// The page's CPU beside its floors, in one run of headless Chromium each: an idle page, a page
// woken by a 20 ms timer, one woken at every animation frame, one that also puts a 200x150
// picture on its canvas at every frame, and the game's sites named on the command line (waiting
// on the first level, no key pressed: opened with ?play, past the title). CPU of all of Chromium's processes over 10 s.
//   WANDER_NODE_MODULES=build-web/npm/node_modules node bench/web-floors.mjs build-web/site [SITE...]
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { launch, open, serve } from '../tests/web/harness.mjs';
import { treeCpu } from './process-cpu.mjs';

const seconds = 10;
const floors = {
  idle: '',
  timer: 'setInterval(function () { ++n; }, 20);',
  frames: 'function f() { ++n; requestAnimationFrame(f); } requestAnimationFrame(f);',
  'frames-and-picture': 'function f() { image.data[(++n * 4) % image.data.length] = 255; ' +
                        'context.putImageData(image, 0, 0); requestAnimationFrame(f); } ' +
                        'requestAnimationFrame(f);',
};
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'wander-floors-'));
const sites = [];
for (const [name, script] of Object.entries(floors)) {
  fs.mkdirSync(path.join(work, name));
  fs.writeFileSync(path.join(work, name, 'index.html'),
                   '<!doctype html><canvas id="screen" width="200" height="150" ' +
                   'style="width:800px;height:600px;image-rendering:pixelated"></canvas><script>' +
                   'var n = 0; var context = document.getElementById("screen").getContext("2d");' +
                   'var image = context.createImageData(200, 150);' + script + '</script>');
  sites.push([`floor: ${name}`, path.join(work, name)]);
}
for (const site of process.argv.slice(2)) sites.push([site, site]);

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));
for (const [name, site] of sites) {
  const server = await serve(site);
  const chromium = await launch();
  // A game's site opens on its title; ?play starts it straight in play, on the waiting screen.
  await open(chromium.browser, server.url + (name.startsWith('floor: ') ? '' : '?play'));
  await sleep(2000);  // past the load
  const pid = chromium.browser.process().pid;
  const cpu0 = treeCpu(pid);
  const t0 = performance.now();
  await sleep(1000 * seconds);
  const wall = (performance.now() - t0) / 1000;
  console.log(`${name}: CPU ${(((treeCpu(pid) - cpu0) / wall) * 100).toFixed(1)}% of one core`);
  await chromium.close();
  server.close();
}
fs.rmSync(work, { recursive: true, force: true });
